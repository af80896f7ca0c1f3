// TFuncoes: what the program asks of the machine (network, names, serials,
// resources, zip files and folders).
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <sys/statfs.h>
#include <zip.h>

namespace {

// A default route on an interface other than the loopback: what the
// operating system calls being connected.
bool haRotaPadrao()
{
    QFile ipv4(QStringLiteral("/proc/net/route"));
    if (ipv4.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&ipv4);
        in.readLine();  // header
        while (!in.atEnd()) {
            const QStringList c = in.readLine().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // Iface Destination Gateway Flags ...; flag 1 is "up".
            if (c.size() >= 4 && c[0] != QLatin1String("lo") && c[1] == QLatin1String("00000000")
                && (c[3].toUInt(nullptr, 16) & 1u))
                return true;
        }
    }
    QFile ipv6(QStringLiteral("/proc/net/ipv6_route"));
    if (ipv6.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&ipv6);
        while (!in.atEnd()) {
            const QStringList c = in.readLine().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // destination, prefix length, ..., flags (9th), interface (10th)
            if (c.size() >= 10 && c[0] == QString(32, u'0') && c[1] == QLatin1String("00")
                && c[9] != QLatin1String("lo") && (c[8].toUInt(nullptr, 16) & 1u))
                return true;
        }
    }
    return false;
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The first disk of the machine: block devices other than loops, RAM disks,
// optical drives and device-mapper or RAID volumes, not removable.
QString primeiroDisco()
{
    static const QRegularExpression virtuais(QStringLiteral("^(loop|ram|zram|sr|fd|dm-|md|nbd)"));
    const QStringList discos = QDir(QStringLiteral("/sys/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& d : discos) {
        if (virtuais.match(d).hasMatch())
            continue;
        if (lerArquivo(QStringLiteral("/sys/block/%1/removable").arg(d)).trimmed() == "1")
            continue;
        return d;
    }
    return {};
}

}  // namespace

bool TFuncoes::VerificarConexaoInternet(bool Exibir)
{
    if (haRotaPadrao())
        return true;
    if (Exibir)
        throw Exception(QStringLiteral("Não foi encontrada conexão com a internet!             \r"
                                       "Verifique as configurações de seus adaptadores de rede \r"
                                       "ou seu provedor de acesso à internet."));
    return false;
}

QString TFuncoes::RetornarNomeComputador()
{
    // The network name of the machine, without its domain, in the room the
    // system's computer names have (15 characters).
    const QString nome = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    return nome.left(15);
}

QString TFuncoes::RetornarSerialHD()
{
    const QString serial = LerSerialDisco().trimmed();
    return serial.isEmpty() ? LerSerialVolume() : serial;
}

QString TFuncoes::LerSerialDisco()
{
    try {
        const QString disco = primeiroDisco();
        if (disco.isEmpty())
            return {};
        const QString base = QStringLiteral("/sys/block/") + disco;
        for (const QString& arquivo : {base + QStringLiteral("/device/serial"), base + QStringLiteral("/serial")}) {
            const QString serial = QString::fromLatin1(lerArquivo(arquivo)).trimmed();
            if (!serial.isEmpty())
                return serial;
        }
        // The unit serial number page of a SCSI or SATA disk: 4 bytes of
        // header, then the serial.
        const QByteArray pagina = lerArquivo(base + QStringLiteral("/device/vpd_pg80"));
        if (pagina.size() > 4)
            return QString::fromLatin1(pagina.mid(4)).trimmed();
    } catch (...) {
    }
    return {};
}

QString TFuncoes::LerSerialVolume()
{
    struct statfs info{};
    if (statfs("/", &info) != 0)
        return {};
    const quint32 serial = quint32(info.f_fsid.__val[0]) ^ quint32(info.f_fsid.__val[1]);
    if (serial == 0)
        return {};
    return QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
}

void TFuncoes::ExtrairRecurso(const QString& NomeRecurso, const QString& Arquivo, const QString& Pasta, int Tipo)
{
    if (Tipo < 0 || Tipo > 3)
        return;
    const QString pasta = Pasta.isEmpty() ? plataforma::pastaPrograma() : Pasta;
    const QString destino = QDir(pasta).filePath(Arquivo);
    if (QFile::exists(destino))
        return;
    QFile recurso(QStringLiteral(":/") + NomeRecurso);
    if (!recurso.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Recurso %1 não encontrado.").arg(NomeRecurso));
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(recurso.readAll()) < 0)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino));
}

void TFuncoes::DescompactarZip(const QString& Arquivo, const QString& Destino, const QString& Filtro)
{
    int erro = 0;
    const QByteArray caminho = QFile::encodeName(Arquivo);
    zip_t* zip = zip_open(caminho.constData(), ZIP_RDONLY, &erro);
    if (!zip)
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo compactado %1.").arg(Arquivo));
    struct Fechar {
        zip_t* z;
        ~Fechar() { zip_discard(z); }
    } fechar{zip};

    QDir destino(Destino);
    if (!destino.exists())
        QDir().mkpath(Destino);
    const QRegularExpression filtro(
        Filtro.isEmpty() ? QString() : QRegularExpression::wildcardToRegularExpression(Filtro),
        QRegularExpression::CaseInsensitiveOption);
    const auto casaFiltro = [&](const QString& nome) { return Filtro.isEmpty() || filtro.match(nome).hasMatch(); };

    const zip_int64_t total = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* bruto = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!bruto)
            continue;
        const QString nome = QString::fromUtf8(bruto).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList partes = nome.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // An item that would land outside the destination is never written.
        if (partes.isEmpty() || nome.startsWith(QLatin1Char('/')) || partes.contains(QStringLiteral(".."))
            || partes.first().contains(QLatin1Char(':')))
            continue;
        // The filter chooses among the zip's own items: files and folders of its top level.
        if (!casaFiltro(partes.first()))
            continue;
        const QString alvo = destino.filePath(partes.join(QLatin1Char('/')));
        if (nome.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(alvo);
            continue;
        }
        QDir().mkpath(QFileInfo(alvo).path());
        zip_file_t* entrada = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!entrada)
            throw Exception(QStringLiteral("Não foi possível extrair %1 de %2.").arg(nome, Arquivo));
        QFile saida(alvo);
        bool ok = saida.open(QIODevice::WriteOnly | QIODevice::Truncate);
        char buffer[65536];
        zip_int64_t lidos = 0;
        while (ok && (lidos = zip_fread(entrada, buffer, sizeof buffer)) > 0)
            ok = saida.write(buffer, lidos) == lidos;
        zip_fclose(entrada);
        if (!ok || lidos < 0)
            throw Exception(QStringLiteral("Não foi possível extrair %1 de %2.").arg(nome, Arquivo));
    }
}

void TFuncoes::CriarDiretorioSistema(const QString& Nome)
{
    QDir pasta(plataforma::pastaPrograma());
    if (!pasta.exists(Nome))
        pasta.mkdir(Nome);
}

void TFuncoes::LimparDiretorio(const QString& Pasta)
{
    QDir pasta(Pasta);
    if (!pasta.exists())
        return;
    const QStringList arquivos = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& a : arquivos)
        pasta.remove(a);
}
