/*
 * Asks web servers about http and https links through libcurl's multi interface, with several
 * requests running at once. checkRemoteLinks answers non-remote addresses itself and merges
 * repeated addresses into one Request. It then keeps up to options.parallel easy handles running,
 * each built by makeRequest; answerOf turns each finished handle into a RemoteAnswer, which is
 * copied to every link of that address. A HEAD refused with 405 or 501 is queued again at the
 * front as a GET, whose body is refused at its first bytes. A cancel ends the loop and drops the
 * running handles, so their places stay empty.
 */
#include "checks/remote_check.h"

#include "platform/ftp_session.h"

#include <curl/curl.h>
#include <mutex>

#include <QHash>
#include <QUrl>

namespace Tagomat {

namespace {

void initialiseCurl()
{
    // curl_global_init has to run once per process before any handle is made; call_once keeps
    // later and concurrent checks from running it again.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body of an answer is never wanted: reading stops at its first bytes.
size_t refuseBody(char*, size_t, size_t, void*)
{
    // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR, and
    // answerOf reads that as success when a status has already come.
    return 0;
}

size_t ignoreHeader(char*, size_t size, size_t count, void*)
{
    // Headers are accepted in full and dropped; answerOf reads the status and the redirect target
    // from libcurl itself.
    return size * count;
}

struct Request
{
    QList<int> indices; // the links of this address
    // True for the first ask, false when it is asked again with GET.
    bool head = true;
    QByteArray url;
};

CURL* makeRequest(const Request& request, const RemoteCheckOptions& options)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    // Only http and https may be requested, and redirects are not followed, so a redirect is
    // reported with its target instead of being chased.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl's timeouts from using signals, so the check can run on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The same limit caps both the connection and the whole request.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(options.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tagomat/" TAGOMAT_VERSION " (link check)");
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ignoreHeader);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, refuseBody);
    if (request.head)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    return curl;
}

RemoteAnswer answerOf(CURL* curl, CURLcode code)
{
    RemoteAnswer answer;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.status = int(status);
    // A GET stopped at its body has its status already.
    if (code == CURLE_WRITE_ERROR && status > 0)
        code = CURLE_OK;
    if (code == CURLE_OPERATION_TIMEDOUT) {
        answer.outcome = RemoteAnswer::TimedOut;
    } else if (code != CURLE_OK) {
        answer.outcome = RemoteAnswer::Failed;
        answer.error = describeTransferError(code);
    } else if (status >= 300 && status < 400) {
        answer.outcome = RemoteAnswer::Redirect;
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (location)
            answer.location = QString::fromUtf8(location);
    } else if (status >= 400) {
        answer.outcome = RemoteAnswer::HttpError;
    }
    return answer;
}

} // namespace

QList<std::optional<RemoteAnswer>> checkRemoteLinks(const QList<LinkReference>& links,
                                                    const RemoteCheckOptions& options,
                                                    const std::atomic<bool>* cancel,
                                                    const std::function<void(int, int)>& progress)
{
    initialiseCurl();
    QList<std::optional<RemoteAnswer>> answers(links.size());
    QList<Request> waiting;
    QHash<QByteArray, qsizetype> waitingByUrl; // an address linked twice is asked once
    for (int i = 0; i < links.size(); ++i) {
        if (classifyLink(links[i].address) != LinkKind::Remote) {
            answers[i] = RemoteAnswer{RemoteAnswer::Failed, 0, QString(),
                                      QStringLiteral("adresa není http ani https")};
            continue;
        }
        // The trimmed address is encoded by QUrl, so spellings that encode the same share one
        // request.
        const QByteArray url = QUrl(links[i].address.trimmed()).toEncoded();
        if (const auto same = waitingByUrl.constFind(url); same != waitingByUrl.cend()) {
            waiting[*same].indices.append(i);
            continue;
        }
        waitingByUrl.insert(url, waiting.size());
        waiting.append({{i}, true, url});
    }
    // Links answered here already count as done: with 5 links of which one is a mailto, done
    // starts at 1 and the first progress call reports 2 of 5.
    const int total = int(links.size());
    int done = 0;
    for (const std::optional<RemoteAnswer>& answer : answers)
        done += answer ? 1 : 0;

    CURLM* multi = curl_multi_init();
    QHash<CURL*, Request> running;
    const auto startWaiting = [&] {
        // A parallel value below 1 still runs one request.
        while (!waiting.isEmpty() && running.size() < std::max(1, options.parallel)) {
            const Request request = waiting.takeFirst();
            CURL* curl = makeRequest(request, options);
            running.insert(curl, request);
            curl_multi_add_handle(multi, curl);
        }
    };
    startWaiting();
    while (!running.isEmpty() && !(cancel && cancel->load())) {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* curl = message->easy_handle;
            const CURLcode code = message->data.result;
            Request request = running.take(curl);
            const RemoteAnswer answer = answerOf(curl, code);
            curl_multi_remove_handle(multi, curl);
            curl_easy_cleanup(curl);
            // A refused HEAD goes back to the front of the queue; its links get no answer and no
            // progress call until the GET ends.
            if (request.head && code == CURLE_OK &&
                (answer.status == 405 || answer.status == 501)) {
                request.head = false; // asked again with GET
                waiting.prepend(request);
                continue;
            }
            for (int index : request.indices)
                answers[index] = answer;
            // done grows by every link of the address: for links [A, B, A], the answer for A fills
            // places 0 and 2 and adds 2.
            done += int(request.indices.size());
            if (progress)
                progress(done, total);
        }
        startWaiting();
        if (!running.isEmpty())
            curl_multi_poll(multi, nullptr, 0, 100, nullptr); // wakes up to see a cancel
    }
    // Handles are left here only after a cancel; they are dropped without answers, so their places
    // stay empty.
    for (auto it = running.cbegin(); it != running.cend(); ++it) {
        curl_multi_remove_handle(multi, it.key());
        curl_easy_cleanup(it.key());
    }
    curl_multi_cleanup(multi);
    return answers;
}

} // namespace Tagomat
