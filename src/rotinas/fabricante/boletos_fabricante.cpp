/*
 * Talks to the boleto service: it loads a customer's open titles, turns the ones the user marked
 * into a JSON request, downloads the resulting zip and moves extracted PDFs to their folder.
 * CarregarTitulos and BaixarArquivo build their address in the same helper, which adds the
 * customer code and a token tied to the current hour. The reading helpers accept numbers or text
 * for a field, and a missing field becomes an empty value. Transport, format and file failures are
 * raised as Exception with a message for the caller to show.
 */
#include "rotinas/fabricante/boletos_fabricante.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/win1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>

namespace {

// The client code goes into the address as one path segment, whatever it holds.
QString rotaBoletosFabricante(const QString& Caminho, const QString& CodCliente, const QString& Cnpj)
{
    // An empty base is refused here, since the address built from it would have no host.
    const QString base = TBoletosFabricante::EnderecoServico();
    if (base.isEmpty())
        throw Exception(QStringLiteral("O serviço de boletos não está configurado."));
    // The result is base, path, code and token separated by slashes. Code "12/3" is sent as
    // "12%2F3", so it stays one segment, while the token is computed from the unencoded code.
    return base + Caminho + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(CodCliente))
        + QLatin1Char('/') + TBoletosFabricante::GerarToken(CodCliente, Cnpj, relogio::agora());
}

QString textoBoletoFabricante(const QJsonObject& o, const char* Nome)
{
    const QJsonValue v = o.value(QLatin1String(Nome));
    if (v.isString())
        return v.toString();
    // Codes may arrive as JSON numbers. Fifteen significant digits keep 12345678901 as
    // "12345678901", without an exponent.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return {};
}

// Dates come as milliseconds since 1970 or as text ("yyyy-MM-dd...",
// "dd/MM/yyyy").
QDateTime dataBoletoFabricante(const QJsonObject& o, const char* Nome)
{
    const QJsonValue v = o.value(QLatin1String(Nome));
    // Milliseconds are converted to local time, so the calendar day shown depends on the machine's
    // time zone.
    if (v.isDouble())
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(v.toDouble()));
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return {};
    // The formats are tried from the strictest on. "05/03/2024 10:30" fails as ISO and as
    // "yyyy-MM-dd", then its first ten characters give 5 March 2024 at midnight. Text that fits
    // none of them returns an invalid date.
    QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    return d;
}

double valorBoletoFabricante(const QJsonObject& o, const char* Nome)
{
    const QJsonValue v = o.value(QLatin1String(Nome));
    if (v.isDouble())
        return v.toDouble();
    QString t = v.toString().trimmed();
    // A comma marks Brazilian notation: "1.234,56" loses its dot and becomes "1234.56". Without a
    // comma the dot is taken as the decimal separator and kept, and text that is no number gives
    // 0.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QByteArray jsonBoletoFabricante(const QJsonValue& Valor)
{
    // QJsonDocument takes an array or an object at the top, not a single value. The value is
    // therefore wrapped in an array and the two brackets are cut off, which leaves the escaping of
    // quotes and control characters to Qt.
    const QByteArray lista = QJsonDocument(QJsonArray{Valor}).toJson(QJsonDocument::Compact);
    return lista.mid(1, lista.size() - 2);
}

QString falhaHttpBoletoFabricante(const TTransferenciaHttp& r)
{
    // A status of zero means no HTTP answer arrived, so the transport error is the one to show.
    return r.Status ? r.LinhaStatus() : r.Erro;
}

}  // namespace

QString TBoletosFabricante::EnderecoServico()
{
    // The parameter takes precedence and the installation's setting is used when it is blank.
    QString base =
        TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("URL_WSBOLETOQVDJAVA"))->GetCampoString().trimmed();
    if (base.isEmpty())
        base = instalacao::EnderecoBoletosFabricante();
    // The callers add paths that begin with a slash, so trailing ones are removed, however many
    // there are. The result may still be empty.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString TBoletosFabricante::GerarToken(const QString& CodCliente, const QString& Cnpj, const QDateTime& Momento)
{
    // The hashed text is code, CNPJ and the hour: 5 March 2024 at 14:30 adds "0503202414". The
    // token therefore changes with the clock hour and is built anew for every request. The order,
    // the Windows-1252 bytes and the upper case of the 32 hex digits are all part of its value.
    const QByteArray texto =
        plataforma::win1252::codificarComPerda(CodCliente + Cnpj + Momento.toString(QStringLiteral("ddMMyyyyHH")));
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex()).toUpper();
}

QList<TTituloBoletoFabricante> TBoletosFabricante::CarregarTitulos(const QString& CodCliente, const QString& Cnpj)
{
    TRequisicaoHttp pedido;
    pedido.Url = rotaBoletosFabricante(QString(), CodCliente, Cnpj);
    pedido.Cabecalhos = {{"Content-Type", "text/html"},
                         {"Accept", "text/html, */*"},
                         {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    const TTransferenciaHttp resposta = clienteHttp::transferir(pedido, clienteHttp::tempoEsperaServicos());
    if (!resposta.Sucesso())
        throw Exception(falhaHttpBoletoFabricante(resposta));
    QJsonParseError erro;
    // A body that is valid JSON but not an array, such as an error object, is refused as well.
    const QJsonDocument doc = QJsonDocument::fromJson(resposta.Corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray())
        throw Exception(QStringLiteral("Resposta inválida do serviço de boletos."));

    QList<TTituloBoletoFabricante> titulos;
    for (const QJsonValue& v : doc.array()) {
        // One element that is not an object fails the whole load, so the caller never gets a
        // partial list.
        if (!v.isObject())
            throw Exception(QStringLiteral("Resposta inválida do serviço de boletos."));
        const QJsonObject o = v.toObject();
        TTituloBoletoFabricante t;
        t.CodCliente = textoBoletoFabricante(o, "codcliente");
        t.Nome = textoBoletoFabricante(o, "nome");
        t.CgcCpf = textoBoletoFabricante(o, "cgccpf");
        t.EnderecoCob = textoBoletoFabricante(o, "enderecocob");
        t.BairroCob = textoBoletoFabricante(o, "bairrocob");
        t.Cidade = textoBoletoFabricante(o, "cidade");
        t.Estado = textoBoletoFabricante(o, "estado");
        t.CepCob = textoBoletoFabricante(o, "cepcob");
        t.DtEmissao = dataBoletoFabricante(o, "dt_emissao");
        t.DtVencimentoOld = dataBoletoFabricante(o, "dt_vencimentoold");
        t.DtVencimento = dataBoletoFabricante(o, "dt_vencimento");
        t.NossoNumero = textoBoletoFabricante(o, "nossonumero");
        t.CodDocto = textoBoletoFabricante(o, "coddocto");
        t.ValorDocto = valorBoletoFabricante(o, "valordocto");
        t.NaoCobrarTarifaBoleto = textoBoletoFabricante(o, "naocobrartarifaboleto");
        t.Email = textoBoletoFabricante(o, "email");
        t.CodEmpresa = textoBoletoFabricante(o, "codempresa");
        t.CodBanco = textoBoletoFabricante(o, "codbanco");
        t.CodCart = textoBoletoFabricante(o, "codcart");
        titulos << t;
    }
    // The codes are compared as text, so "10" comes before "9". The stable sort keeps titles with
    // the same code in the order the service sent them.
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const TTituloBoletoFabricante& a, const TTituloBoletoFabricante& b) {
                         return a.CodDocto < b.CodDocto;
                     });
    return titulos;
}

QByteArray TBoletosFabricante::MontarJSONSelecionados(const QList<TTituloBoletoFabricante>& Titulos)
{
    // The service reads the members in this order.
    QByteArrayList objetos;
    for (const TTituloBoletoFabricante& t : Titulos) {
        // Titles left unmarked are skipped; with none marked the result is "[]".
        if (!t.Marcar)
            continue;
        // Dates go out without the time, and an invalid one becomes an empty text.
        const auto data = [](const QDateTime& d) { return d.date().toString(QStringLiteral("dd/MM/yyyy")); };
        // The members are kept in a list because QJsonObject sorts its keys by name and would lose
        // this order. ValorDocto is sent as a JSON number and the other members as text.
        const QList<QPair<const char*, QJsonValue>> membros{
            {"codcliente", t.CodCliente},
            {"nome", t.Nome},
            {"cgccpf", t.CgcCpf},
            {"enderecocob", t.EnderecoCob},
            {"bairrocob", t.BairroCob},
            {"cidade", t.Cidade},
            {"estado", t.Estado},
            {"cepcob", t.CepCob},
            {"dt_emissao", data(t.DtEmissao)},
            {"dt_vencimento", data(t.DtVencimento)},
            {"nossonumero", t.NossoNumero},
            {"coddocto", t.CodDocto},
            {"valordocto", t.ValorDocto},
            {"naocobrartarifaboleto", t.NaoCobrarTarifaBoleto},
            {"email", t.Email},
            {"codempresa", t.CodEmpresa},
            {"codbanco", t.CodBanco},
            {"codcart", t.CodCart},
        };
        QByteArrayList pares;
        // The names are fixed ASCII literals and need no escaping; the values go through
        // jsonBoletoFabricante for it.
        for (const auto& [nome, valor] : membros)
            pares << '"' + QByteArray(nome) + "\":" + jsonBoletoFabricante(valor);
        objetos << '{' + pares.join(',') + '}';
    }
    return '[' + objetos.join(',') + ']';
}

void TBoletosFabricante::BaixarArquivo(const QString& CodCliente, const QString& Cnpj, const QByteArray& Corpo,
                                       const QString& ArquivoZip, const TProgressoHttp& Progresso)
{
    TRequisicaoHttp pedido;
    pedido.Metodo = "POST";
    pedido.Url = rotaBoletosFabricante(QStringLiteral("/baixarboletos"), CodCliente, Cnpj);
    pedido.Cabecalhos = {{"Content-Type", "application/json;charset=UTF-8"}};
    pedido.Corpo = Corpo;
    pedido.TamanhoMaximo = clienteHttp::tamanhoMaximoDownload();  // a zip of PDFs, not an answer
    const TTransferenciaHttp resposta =
        clienteHttp::transferir(pedido, clienteHttp::tempoEsperaServicos(), Progresso);
    if (!resposta.Sucesso())
        throw Exception(falhaHttpBoletoFabricante(resposta));
    // The file is opened after the transfer has succeeded, so a failed download leaves an earlier
    // zip untouched.
    QFile zip(ArquivoZip);
    // A write shorter than the body, as on a full disk, counts as a failure just like a file that
    // cannot be opened.
    if (!zip.open(QIODevice::WriteOnly | QIODevice::Truncate) || zip.write(resposta.Corpo) != resposta.Corpo.size())
        throw Exception(zip.errorString());
}

QStringList TBoletosFabricante::MoverPDFs(const QString& Origem, const QString& Destino)
{
    QStringList movidos;
    const QDir origem(Origem);
    const QDir destino(Destino);
    // Subfolders are not searched, and files without the .pdf extension, in any letter case, stay
    // where they are.
    for (const QString& nome : origem.entryList(QDir::Files)) {
        if (!nome.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            continue;
        const QString alvo = destino.filePath(nome);
        // QFile::rename does not overwrite, so a file of the same name has to be removed first.
        if (QFile::exists(alvo) && !QFile::remove(alvo))
            throw Exception(QStringLiteral("Não foi possível substituir %1.").arg(alvo));
        // A failure stops the loop with an exception: files moved before it stay in the
        // destination, and the caller does not get their list.
        if (!QFile::rename(origem.filePath(nome), alvo))
            throw Exception(QStringLiteral("Não foi possível mover %1.").arg(nome));
        movidos << alvo;
    }
    return movidos;
}
