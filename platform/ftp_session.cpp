#include "platform/ftp_session.h"

#include <cstdio>
#include <curl/curl.h>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimeZone>

namespace Tagomat {

namespace {

// A listing larger than this is refused (a server sending without end).
constexpr qsizetype MaxListingBytes = 64 * 1024 * 1024;

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What a failure means to the user.
QString describe(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("server nebyl nalezen");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("server nepřijímá spojení");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("server neodpovídá (vypršel čas)");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("server odmítl přihlášení: chybné jméno nebo heslo");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("server odmítl přístup");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("soubor nebo adresář na serveru neexistuje");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("přenos byl zrušen");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("server se neprokázal důvěryhodným certifikátem nebo klíčem");
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return QStringLiteral("certifikát serveru se změnil od chvíle, kdy byl přijat");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("server nenabízí šifrované spojení (TLS)");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        return QStringLiteral("spojení se serverem se přerušilo");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("soubor nelze zapsat");
    case CURLE_READ_ERROR:
        return QStringLiteral("soubor nelze přečíst");
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("server odmítl soubor uložit");
    default:
        break;
    }
    return QString::fromUtf8(curl_easy_strerror(code));
}

// The SHA-256 of a certificate's public key, as libcurl pins it: "sha256//<base64>".
QString publicKeyPin(const QByteArray& pem)
{
    QString pin;
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* cert = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    if (cert) {
        unsigned char* der = nullptr;
        const int length = i2d_PUBKEY(X509_get0_pubkey(cert), &der);
        if (length > 0) {
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int digestLength = 0;
            if (EVP_Digest(der, size_t(length), digest, &digestLength, EVP_sha256(), nullptr))
                pin = QStringLiteral("sha256//") +
                      QString::fromLatin1(
                          QByteArray(reinterpret_cast<const char*>(digest), int(digestLength))
                              .toBase64());
            OPENSSL_free(der);
        }
        X509_free(cert);
    }
    if (bio)
        BIO_free(bio);
    return pin;
}

// The process's umask, read without changing it (a transfer runs beside other threads
// that may be creating files).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

QString describeTransferError(int curlCode)
{
    return describe(CURLcode(curlCode));
}

struct FtpSession::Private
{
    CURL* curl = nullptr;
    FtpLogin login;
    FtpAddress address;
    QString loginFolder = QStringLiteral("/");
    bool connected = false;
    bool machineListing = true; // until the server refuses MLSD
    const std::atomic<bool>* stop = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The server's last complete response.
    int responseCode = 0;
    QString responseText;
    QByteArray responseLine;

    // The current call.
    QByteArray* buffer = nullptr;
    QFile* file = nullptr;
    Progress progress;
    QString offeredHostKey;

    static size_t onHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* d = static_cast<Private*>(self);
        const size_t length = size * count;
        QByteArray line(data, qsizetype(length));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // The last line of a response: three digits and a blank.
        if (line.size() >= 4 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) &&
            std::isdigit(uchar(line[2])) && line[3] == ' ') {
            d->responseCode = line.left(3).toInt();
            d->responseText = QString::fromUtf8(line.mid(4));
        }
        return length;
    }
    static size_t toBuffer(char* data, size_t size, size_t count, void* self)
    {
        auto* d = static_cast<Private*>(self);
        const size_t length = size * count;
        if (!d->buffer || d->buffer->size() + qsizetype(length) > MaxListingBytes)
            return 0;
        d->buffer->append(data, qsizetype(length));
        return length;
    }
    static size_t toFile(char* data, size_t size, size_t count, void* self)
    {
        auto* d = static_cast<Private*>(self);
        const size_t length = size * count;
        return d->file && d->file->write(data, qint64(length)) == qint64(length) ? length : 0;
    }
    static size_t fromFile(char* data, size_t size, size_t count, void* self)
    {
        auto* d = static_cast<Private*>(self);
        const qint64 read = d->file ? d->file->read(data, qint64(size * count)) : -1;
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }
    static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow)
    {
        auto* d = static_cast<Private*>(self);
        if (d->stop && d->stop->load())
            return 1;
        if (d->progress) {
            if (upTotal > 0 || upNow > 0)
                d->progress(upNow, upTotal > 0 ? upTotal : -1);
            else
                d->progress(downNow, downTotal > 0 ? downTotal : -1);
        }
        return 0;
    }
    static int onHostKey(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match,
                         void* self)
    {
        auto* d = static_cast<Private*>(self);
        if (match == CURLKHMATCH_OK)
            return CURLKHSTAT_FINE;
        if (match != CURLKHMATCH_MISSING || !found)
            return CURLKHSTAT_REJECT; // a key other than the known one: never accepted here
        const QByteArray key = found->len ? QByteArray(found->key, qsizetype(found->len)).toBase64()
                                          : QByteArray(found->key);
        d->offeredHostKey = QString::fromLatin1(key);
        if (!d->login.acceptedHostKey.isEmpty() && d->login.acceptedHostKey == d->offeredHostKey)
            return CURLKHSTAT_FINE_ADD_TO_FILE;
        return CURLKHSTAT_REJECT;
    }

    // Sets every option of a call afresh (the connection stays in the handle's cache).
    void prepare(const QByteArray& url)
    {
        curl_easy_reset(curl);
        errorBuffer[0] = 0;
        responseLine.clear();
        offeredHostKey.clear();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        const QByteArray user = login.user.toUtf8();
        const QByteArray password = login.password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        // An empty proxy means direct access, whatever the environment says.
        const QByteArray proxy = login.proxy.trimmed().toUtf8();
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
        // An HTTP proxy (a name without a scheme is one) would carry FTP as HTTP requests,
        // which logs in, lists and uploads nothing as FTP does: the connection is tunnelled
        // through it instead (CONNECT). A SOCKS proxy carries the connections as they are.
        if (!proxy.isEmpty() && !proxy.toLower().startsWith("socks"))
            curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(login.connectTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(login.stallTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(login.stallTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Private::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Private::onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        // Large pieces: a transfer on a fast line is not held up by small reads and writes.
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024);
        curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
        if (!login.passive)
            curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
        if (address.protocol == FtpAddress::Protocol::Ftps) {
            curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            if (!login.acceptedCertificateKey.isEmpty()) {
                // Trusted by the user rather than by the system: this key and no other.
                const QByteArray pin = login.acceptedCertificateKey.toLatin1();
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
                curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
            }
        }
        if (address.protocol == FtpAddress::Protocol::Sftp) {
            const QString knownHosts = login.knownHostsFile.isEmpty()
                                           ? QDir::homePath() + QStringLiteral("/.ssh/known_hosts")
                                           : login.knownHostsFile;
            QDir().mkpath(QFileInfo(knownHosts).absolutePath());
            const QByteArray path = QFile::encodeName(knownHosts);
            curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, path.constData());
            curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &Private::onHostKey);
            curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_ANY));
        }
    }

    // Sends commands (FTP, or SFTP's own) to the server without a transfer.
    FtpResult command(const QList<QByteArray>& commands)
    {
        // A line break in a name would end the command and start another.
        for (const QByteArray& line : commands) {
            if (line.contains('\r') || line.contains('\n') || line.contains('\0')) {
                FtpResult refused;
                refused.code = CURLE_QUOTE_ERROR;
                refused.error = QStringLiteral("neplatný název souboru");
                return refused;
            }
        }
        prepare(FtpPaths::url(address, QStringLiteral("/"), true));
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_slist* list = nullptr;
        for (const QByteArray& line : commands)
            list = curl_slist_append(list, line.constData());
        curl_easy_setopt(curl, CURLOPT_QUOTE, list);
        FtpResult result = perform();
        curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(list);
        return result;
    }

    FtpResult perform()
    {
        FtpResult result;
        if (stop && stop->load()) {
            result.status = FtpResult::Status::Cancelled;
            result.code = CURLE_ABORTED_BY_CALLBACK;
            result.error = describe(CURLE_ABORTED_BY_CALLBACK);
            return result;
        }
        const CURLcode code = curl_easy_perform(curl);
        long response = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
        if (response)
            responseCode = int(response);
        result.responseCode = responseCode;
        result.responseText = responseText;
        result.code = int(code);
        if (code == CURLE_OK) {
            result.status = FtpResult::Status::Ok;
            return result;
        }
        result.error = describe(code);
        result.folderRefused = code == CURLE_REMOTE_ACCESS_DENIED;
        if (code == CURLE_ABORTED_BY_CALLBACK)
            result.status = FtpResult::Status::Cancelled;
        else if (address.protocol == FtpAddress::Protocol::Sftp && !offeredHostKey.isEmpty() &&
                 offeredHostKey != login.acceptedHostKey) {
            result.status = FtpResult::Status::UnknownHostKey;
            result.hostKey = offeredHostKey;
            result.error = QStringLiteral("klíč serveru není mezi známými servery");
        }
        return result;
    }

    // The public key of the certificate a TLS server shows, read without logging in.
    QString probeCertificateKey()
    {
        prepare(FtpPaths::url(address, QStringLiteral("/"), true));
        curl_easy_setopt(curl, CURLOPT_USERNAME, "anonymous");
        curl_easy_setopt(curl, CURLOPT_PASSWORD, "");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_perform(curl);
        curl_certinfo* info = nullptr;
        QString pin;
        if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info &&
            info->num_of_certs > 0) {
            for (curl_slist* field = info->certinfo[0]; field; field = field->next) {
                const QByteArray text(field->data);
                if (text.startsWith("Cert:"))
                    pin = publicKeyPin(text.mid(5));
            }
        }
        return pin;
    }
};

FtpSession::FtpSession() : d(std::make_unique<Private>())
{
    initialiseCurl();
}

FtpSession::~FtpSession()
{
    disconnect();
}

FtpResult FtpSession::connect(const FtpLogin& login)
{
    disconnect();
    d->login = login;
    d->machineListing = true;
    const std::optional<FtpAddress> address = FtpPaths::parseAddress(login.server);
    if (!address) {
        FtpResult result;
        result.code = CURLE_URL_MALFORMAT;
        result.error = QStringLiteral("neplatná adresa serveru");
        return result;
    }
    d->address = *address;
    d->curl = curl_easy_init();
    // The login folder: for FTP the top of the relative URL, for SFTP the home ("~").
    QByteArray url = FtpPaths::url(d->address, QStringLiteral("/"), true);
    if (d->address.protocol == FtpAddress::Protocol::Sftp)
        url += "~/";
    else
        url.chop(3); // "…/%2F" → "…/": the folder the server logs the user into
    d->prepare(url);
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    FtpResult result = d->perform();
    if (result.code == CURLE_PEER_FAILED_VERIFICATION &&
        d->address.protocol == FtpAddress::Protocol::Ftps &&
        d->login.acceptedCertificateKey.isEmpty()) {
        const QString key = d->probeCertificateKey();
        if (!key.isEmpty()) {
            result.status = FtpResult::Status::UntrustedCertificate;
            result.certificateKey = key;
        }
    }
    if (!result.ok()) {
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
        return result;
    }
    char* entry = nullptr;
    curl_easy_getinfo(d->curl, CURLINFO_FTP_ENTRY_PATH, &entry);
    QString folder = entry ? QString::fromUtf8(entry) : QStringLiteral("/");
    if (!folder.startsWith(QLatin1Char('/')))
        folder.prepend(QLatin1Char('/'));
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    d->loginFolder = folder;
    d->connected = true;
    return result;
}

void FtpSession::disconnect()
{
    if (d->curl)
        curl_easy_cleanup(d->curl);
    d->curl = nullptr;
    d->connected = false;
}

bool FtpSession::isConnected() const
{
    return d->connected;
}

QString FtpSession::loginFolder() const
{
    return d->loginFolder;
}

const FtpAddress& FtpSession::address() const
{
    return d->address;
}

void FtpSession::setStopFlag(const std::atomic<bool>* flag)
{
    d->stop = flag;
}

const std::atomic<bool>* FtpSession::stopFlag() const
{
    return d->stop;
}

namespace {
FtpResult notConnected()
{
    FtpResult result;
    result.error = QStringLiteral("není navázáno spojení");
    return result;
}
} // namespace

FtpResult FtpSession::changeFolder(const QString& folder)
{
    if (!d->curl)
        return notConnected();
    d->prepare(FtpPaths::url(d->address, folder, true));
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    return d->perform();
}

FtpResult FtpSession::list(const QString& folder, QList<RemoteEntry>* entries)
{
    if (!d->curl)
        return notConnected();
    QByteArray bytes;
    const auto run = [&](bool machine) {
        bytes.clear();
        d->prepare(FtpPaths::url(d->address, folder, true));
        if (machine)
            curl_easy_setopt(d->curl, CURLOPT_CUSTOMREQUEST, "MLSD");
        d->buffer = &bytes;
        curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, &Private::toBuffer);
        curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, d.get());
        FtpResult result = d->perform();
        d->buffer = nullptr;
        return result;
    };
    const bool sftp = d->address.protocol == FtpAddress::Protocol::Sftp;
    bool machine = !sftp && d->machineListing;
    FtpResult result = run(machine);
    // A server without MLSD answers 500 to 504: it is asked for LIST from then on.
    if (machine && !result.ok() && result.status != FtpResult::Status::Cancelled &&
        result.responseCode >= 500 && result.responseCode <= 504) {
        d->machineListing = false;
        machine = false;
        result = run(false);
    }
    if (result.ok() && entries)
        *entries = machine ? FtpListing::parseMachineListing(bytes) : FtpListing::parseList(bytes);
    return result;
}

FtpResult FtpSession::get(const QString& remotePath, const QString& localPath, bool binary,
                          const Progress& progress)
{
    if (!d->curl)
        return notConnected();
    FtpResult result;
    // A path with no file name ("/", the login folder) would be fetched as the folder's
    // listing: it is no file, and nothing is asked of the server or written here.
    if (FtpPaths::fileName(remotePath).isEmpty()) {
        result.code = CURLE_REMOTE_FILE_NOT_FOUND;
        result.error = QStringLiteral("na serveru je vybrán adresář, ne soubor");
        return result;
    }
    const QFileInfo target(localPath);
    result.code = CURLE_WRITE_ERROR;
    // Only a regular file (or a missing name) is replaced; a link, a folder or a device
    // under that name is left alone.
    struct stat existing;
    if (::lstat(QFile::encodeName(localPath).constData(), &existing) == 0 &&
        !S_ISREG(existing.st_mode)) {
        result.error = QStringLiteral("cíl není obyčejný soubor: ") + localPath;
        return result;
    }
    QTemporaryFile temporary(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() +
        QStringLiteral(".tagomat-%1-XXXXXX.tmp").arg(QCoreApplication::applicationPid()));
    if (!temporary.open()) {
        result.error = describe(CURLE_WRITE_ERROR) + QStringLiteral(": ") + temporary.errorString();
        return result;
    }
    d->prepare(FtpPaths::url(d->address, remotePath, false));
    if (!binary)
        curl_easy_setopt(d->curl, CURLOPT_TRANSFERTEXT, 1L);
    d->file = &temporary;
    d->progress = progress;
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, &Private::toFile);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, d.get());
    result = d->perform();
    d->file = nullptr;
    d->progress = nullptr;
    if (result.ok() && !temporary.flush()) {
        result.status = FtpResult::Status::Failed;
        result.code = CURLE_WRITE_ERROR;
        result.error = describe(CURLE_WRITE_ERROR);
    }
    if (!result.ok())
        return result; // the temporary file goes with its object
    // The temporary file is its owner's alone: the downloaded file gets the permissions of
    // the file it replaces, or a new file's usual ones.
    struct stat replaced;
    const bool replacing = ::lstat(QFile::encodeName(localPath).constData(), &replaced) == 0 &&
                           S_ISREG(replaced.st_mode);
    ::fchmod(temporary.handle(), replacing ? replaced.st_mode & 07777 : 0666 & ~currentUmask());
    temporary.close();
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(localPath).constData()) != 0) {
        result.status = FtpResult::Status::Failed;
        result.code = CURLE_WRITE_ERROR;
        result.error = describe(CURLE_WRITE_ERROR) + QStringLiteral(": ") + localPath;
        return result;
    }
    temporary.setAutoRemove(false);
    return result;
}

FtpResult FtpSession::put(const QString& localPath, const QString& remotePath, bool binary,
                          const Progress& progress)
{
    if (!d->curl)
        return notConnected();
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly)) {
        FtpResult result;
        result.code = CURLE_READ_ERROR;
        result.error = describe(CURLE_READ_ERROR) + QStringLiteral(": ") + localPath;
        return result;
    }
    d->prepare(FtpPaths::url(d->address, remotePath, false));
    if (!binary)
        curl_easy_setopt(d->curl, CURLOPT_TRANSFERTEXT, 1L);
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(d->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    curl_easy_setopt(d->curl, CURLOPT_READFUNCTION, &Private::fromFile);
    curl_easy_setopt(d->curl, CURLOPT_READDATA, d.get());
    d->file = &source;
    d->progress = progress;
    FtpResult result = d->perform();
    d->file = nullptr;
    d->progress = nullptr;
    return result;
}

FtpResult FtpSession::stat(const QString& remotePath, RemoteStamp* stamp)
{
    *stamp = RemoteStamp();
    if (!d->curl)
        return notConnected();
    d->prepare(FtpPaths::url(d->address, remotePath, false));
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_FILETIME, 1L);
    // What the server says of the file comes as header lines: not written anywhere.
    curl_easy_setopt(
        d->curl, CURLOPT_WRITEFUNCTION,
        +[](char*, size_t size, size_t count, void*) { return size * count; });
    FtpResult result = d->perform();
    if (result.code == CURLE_REMOTE_FILE_NOT_FOUND) {
        result.status = FtpResult::Status::Ok;
        result.code = 0;
        result.error.clear();
        return result;
    }
    if (!result.ok())
        return result;
    stamp->exists = true;
    curl_off_t size = -1;
    if (curl_easy_getinfo(d->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK)
        stamp->size = size;
    curl_off_t time = -1;
    if (curl_easy_getinfo(d->curl, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0)
        stamp->modified = QDateTime::fromSecsSinceEpoch(qint64(time), QTimeZone::utc());
    return result;
}

namespace {
// A path as an argument of an SFTP command: in double quotes, with " and \ escaped.
QByteArray sftpArgument(const QString& path)
{
    QByteArray bytes = path.toUtf8();
    bytes.replace("\\", "\\\\");
    bytes.replace("\"", "\\\"");
    return '"' + bytes + '"';
}
} // namespace

FtpResult FtpSession::rename(const QString& fromPath, const QString& toPath)
{
    if (!d->curl)
        return notConnected();
    if (d->address.protocol == FtpAddress::Protocol::Sftp)
        return d->command({"rename " + sftpArgument(fromPath) + ' ' + sftpArgument(toPath)});
    return d->command({"RNFR " + fromPath.toUtf8(), "RNTO " + toPath.toUtf8()});
}

FtpResult FtpSession::remove(const QString& remotePath)
{
    if (!d->curl)
        return notConnected();
    if (d->address.protocol == FtpAddress::Protocol::Sftp)
        return d->command({"rm " + sftpArgument(remotePath)});
    return d->command({"DELE " + remotePath.toUtf8()});
}

} // namespace Tagomat
