/*
 * Builds the text files that hand an RPS, or the cancellation of an NFS-e, to G2KA and writes them
 * in the Remessa folder. A send collects one line per group in linhas_, in a fixed order, drops
 * the empty ones and encodes the rest as Windows-1252; the pattern number from the branch's
 * parameters decides which groups and fields are filled. Both generators first make the cached
 * parameters be read again, and they remember the path they write so that the Exclui methods can
 * delete it. The send and the cancellation build their identifiers separately, from the city,
 * date, CNPJ, series and RPS number.
 */
#include "nfse/g2ka/gera_integ_g2ka.h"

#include "nfse/g2ka/consultas_g2ka.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "platform/win1252.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kPrefixoErroG2KA = QStringLiteral("Houve um erro ao gerar o arquivo texto da G2KA, motivo: ");

// Gives the first word of an address: "Rua das Flores" becomes "Rua". Text without a space, or
// starting with one, gives an empty string.
QString antesDoEspacoG2KA(const QString& Texto)
{
    const qsizetype espaco = Texto.indexOf(QLatin1Char(' '));
    return espaco < 0 ? QString() : Texto.left(espaco);
}

QString semHifenG2KA(QString Texto) { return Texto.remove(QLatin1Char('-')); }

// Expects a point as the decimal mark: "1234.50" gives 1234.5, while blank text or "12,50" gives
// 0.
double decimalPontoG2KA(const QString& Texto)
{
    bool ok = false;
    const double valor = Texto.trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

}  // namespace

// QSaveFile writes to a temporary file and puts it in place only at commit, so a program watching
// the folder does not pick up a half-written file and a failed write leaves the previous one
// untouched.
void PGravaArquivoG2KA(const QString& Arquivo, const QByteArray& Conteudo)
{
    QSaveFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Conteudo) != Conteudo.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, arquivo.errorString()));
}

// ---------------------------------------------------------------------------

QString TCancelarG2KA::NomeArquivo() const
{
    // The identifier carries a hyphen after the year, which the file name leaves out: "3525-03…"
    // becomes "Can_NFSe352503…".
    return QStringLiteral("Can_NFSe") + QString(Identificador).remove(QLatin1Char('-'));
}

// Writes two lines: the city, then Tipo followed by the five values, each after a "|". Pattern 10
// sends the plain number and the verification code; the other patterns send the number as stored
// and CodigoFixo.
QString TCancelarG2KA::Gerar() const
{
    QString numero = NumeroNFSe;
    QString codigo = CodigoFixo;
    if (Padrao == 10) {
        bool ok = false;
        // Turning the text into an integer drops the zeros on its left: "000000000000123" becomes
        // "123". Text that is not a number, or one above 2147483647, is refused.
        const int inteiro = NumeroNFSe.toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(NumeroNFSe));
        numero = QString::number(inteiro);
        codigo = CodigoVerificacao;
    }
    const QString crlf = QStringLiteral("\r\n");
    // The order of this list is the order of the fields in the file.
    const QStringList valores{Cnpj, Identificador, numero, codigo, Motivo};
    QString linha = Tipo;
    for (const QString& v : valores)
        linha += QLatin1Char('|') + FValorCampoG2KA(v);
    return QStringLiteral("IDENTIFICADOR|") + FValorCampoG2KA(CodigoMunicipio) + crlf + linha + crlf;
}

// ---------------------------------------------------------------------------

TGeraIntegG2KA::TGeraIntegG2KA(TSQLConnection* Conexao, const QString& CodEmpresa)
    : conexao_(Conexao), codEmpresa_(CodEmpresa)
{
}

TGeraIntegG2KA::~TGeraIntegG2KA() = default;

// Reads the branch's parameters once and keeps the result, a missing record included, which is why
// a separate flag is used instead of testing the pointer. The pointer returned belongs to this
// object and lasts until the parameters are read again.
const TParanfse* TGeraIntegG2KA::parametros()
{
    if (!parametrosLidos_) {
        parametros_ = TParanfseDao(conexao_).Busca(codEmpresa_);
        parametrosLidos_ = true;
    }
    return parametros_.get();
}

bool TGeraIntegG2KA::IntegracaoAtiva()
{
    // Forces a new read, so a change made in the parameters since the last call is seen.
    parametrosLidos_ = false;
    const TParanfse* p = parametros();
    if (!p)
        return false;
    const QString ambiente = p->GetTipoambiente();
    return (ambiente == QLatin1String("1") || ambiente == QLatin1String("2"))
           && p->GetIntegg2ka() == QLatin1String("S");
}

int TGeraIntegG2KA::RetornaPadrao()
{
    const TParanfse* p = parametros();
    // Without parameters the result is -1, which matches none of the patterns tested in this code.
    return p ? p->GetPadrao() : -1;
}

bool TGeraIntegG2KA::PadraoUm() { return RetornaPadrao() == 1; }

// The result is empty or ends with a separator, so callers append names directly: "C:/G2KA"
// becomes "C:/G2KA/", and a path already ending in "/" or "\" is kept.
QString TGeraIntegG2KA::RetornaCaminhoG2KA()
{
    const TParanfse* p = parametros();
    // An empty folder would put the files at the root of the disk: refused.
    const QString pasta = p ? p->GetCaminhog2ka().trimmed() : QString();
    if (pasta.isEmpty())
        return {};
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))
        return pasta;
    return pasta + QLatin1Char('/');
}

QString TGeraIntegG2KA::pastaRemessa()
{
    const QString caminho = RetornaCaminhoG2KA();
    if (caminho.isEmpty())
        throw Exception(QStringLiteral("Não foi informado um diretório válido para gerar o arquivo TXT."));
    const QString pasta = caminho + QStringLiteral("Remessa/");
    // mkpath creates the missing parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(pasta))
        throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    return pasta;
}

// Asking for the name also creates the Remessa folder, and raises when no folder is configured.
QString TGeraIntegG2KA::RetornaArquivoEnvio(const QString& Identificador)
{
    return pastaRemessa() + QStringLiteral("Env_NFSe") + Identificador + QStringLiteral(".txt");
}

QString TGeraIntegG2KA::RetornaIdentificador(const TObjRPS& RPS)
{
    const QString& data = RPS.GetDataEmissao();
    // Takes the date as yyyy-MM-dd: "2025-03-14" gives "25" and "03". With service city 3550308
    // the identifier starts "352503", followed by the CNPJ, the series in 5 places and the RPS
    // number in 15. A date in another format would put wrong characters here without an error.
    return RPS.GetCodigoMunicipioServico().left(2) + data.mid(2, 2) + data.mid(5, 2) + RPS.GetCNPJPrestador()
           + FStrZero(RPS.SerieNF, 5) + FStrZero(RPS.GetNumeroRPS(), 15);
}

void TGeraIntegG2KA::ExcluiArquivoEnvio()
{
    // The path is empty until a send has been generated; a file already gone is not an error.
    if (!arquivoEnvio_.isEmpty() && QFile::exists(arquivoEnvio_))
        QFile::remove(arquivoEnvio_);
}

void TGeraIntegG2KA::ExcluiArquivoCancelamento()
{
    // Covers only the last cancellation file this object generated.
    if (!arquivoCancelamento_.isEmpty() && QFile::exists(arquivoCancelamento_))
        QFile::remove(arquivoCancelamento_);
}

void TGeraIntegG2KA::CriaCabecalho(const QString& CodigoMunicipio)
{
    // City 1702109 is the one that gets a "|" after the RPS mark.
    linhas_ << QStringLiteral("CodigoMunicipio|") + FValorCampoG2KA(CodigoMunicipio)
            << (CodigoMunicipio == QLatin1String("1702109") ? QStringLiteral("RPS|") : QStringLiteral("RPS"));
}

void TGeraIntegG2KA::RemoveLinhasVazias()
{
    // A group with nothing to send adds an empty string to linhas_; without this step it would
    // become a blank line in the file.
    linhas_.removeIf([](const QString& l) { return l.isEmpty(); });
}

// The order of the calls is the order of the lines in the file, so a group cannot be moved without
// changing the layout. Any failure, from the database to the disk, is raised again with the G2KA
// prefix.
bool TGeraIntegG2KA::GerarArquivoEnvio(const TObjRPS& RPS)
{
    try {
        parametrosLidos_ = false;
        // Must be set before the groups, since each one is built with it.
        zeroPreenchido_ = FZeroPreenchidoG2KA(conexao_);
        // The object can generate more than one file; lines of the previous one must not remain.
        linhas_.clear();
        const int padrao = RetornaPadrao();
        CriaCabecalho(RPS.GetCodigoMunicipioPrestador());
        GeraGrupoA();
        GeraGrupoB(RPS);
        GeraGrupoC(RPS);
        GeraGrupoD(RPS);
        GeraGrupoE(RPS);
        GeraGrupoF(RPS);
        GeraGrupoG();
        GeraGrupoH();
        GeraGrupoI();
        GeraGrupoJ(RPS);
        // J1, with the provider's address, goes only to patterns 3 and 4.
        if (padrao == 3 || padrao == 4)
            GeraGrupoJ1(RPS);
        GeraGrupoK(RPS);
        if (padrao == 10) {
            GeraGrupoK1();
            GeraGrupoKD();
        }
        GeraGrupoKI();
        GeraGrupoK2(RPS);
        GeraGrupoL(RPS);
        GeraGrupoM(RPS);
        GeraGrupoN(RPS);
        GeraGrupoO(RPS);
        GeraGrupoP();
        GeraGrupoQ();
        if (padrao == 11)
            GeraGrupoY(RPS);
        RemoveLinhasVazias();
        // The path is kept before the write, so ExcluiArquivoEnvio looks for this file even when
        // the write fails.
        arquivoEnvio_ = RetornaArquivoEnvio(RetornaIdentificador(RPS));
        QByteArray conteudo;
        for (const QString& linha : std::as_const(linhas_)) {
            // Characters that Windows-1252 lacks are lost in the conversion; they do not stop the
            // generation.
            plataforma::win1252::acrescentarComPerda(conteudo, linha);
            conteudo += "\r\n";
        }
        PGravaArquivoG2KA(arquivoEnvio_, conteudo);
    } catch (const std::exception& e) {
        throw Exception(kPrefixoErroG2KA + MensagemDe(e));
    }
    return true;
}

// --- Groups A to J1 --------------------------------------------------------

void TGeraIntegG2KA::GeraGrupoA()
{
    TClasseGrupoA g(zeroPreenchido_);
    g.Numero(1, QString(), 4);
    g.Texto(2, QString());
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoB(const TObjRPS& RPS)
{
    TClasseGrupoB g(zeroPreenchido_);
    g.Numero(1, RPS.GetNumeroRPS(), 15);
    g.Corte(2, RPS.GetSerieRPS(), 5);
    g.Numero(3, RPS.GetTipoRPS(), 1);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoC(const TObjRPS& RPS)
{
    TClasseGrupoC g(zeroPreenchido_);
    // Both date fields carry the emission date, as the RPS supplies no other here.
    g.Data(1, RPS.GetDataEmissao(), TClasseGrupoBase::TipoDataHora);
    g.Data(2, RPS.GetDataEmissao(), TClasseGrupoBase::TipoDataHora);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoD(const TObjRPS& RPS)
{
    TClasseGrupoD g(zeroPreenchido_);
    g.Numero(1, RPS.GetNaturezaOperacao(), 3);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoE(const TObjRPS& RPS)
{
    TClasseGrupoE g(zeroPreenchido_);
    g.Numero(1, RPS.GetRegimeEspecialTributacao(), 1);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoF(const TObjRPS& RPS)
{
    TClasseGrupoF g(zeroPreenchido_);
    // Only "1" counts as opted in; an empty or any other value is sent as "N".
    g.SimNao(1, RPS.GetOptanteSimplesNacional() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N"));
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoG()
{
    TClasseGrupoG g(zeroPreenchido_);
    g.SimNao(1, QStringLiteral("N"));
    g.SimNao(2, QStringLiteral("N"));
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoH()
{
    TClasseGrupoH g(zeroPreenchido_);
    g.Numero(1, QStringLiteral("1"), 1);
    g.Corte(2, QString(), 80);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoI()
{
    // Substitution data: never sent, so the group is left out.
    TClasseGrupoI g(zeroPreenchido_);
    // No field is set, so RemoveLinhasVazias can take the group out.
    linhas_ << g.Gerar();
}

QString TGeraIntegG2KA::RetornaTributacaoMunicipio()
{
    // The stored parameter is the index into this list: 0 gives "C", 5 gives "T" and 15 gives
    // "IP". Reordering or inserting codes would change the meaning of parameters already saved; a
    // new code belongs at the end.
    static const char* const codigos[] = {"C", "E", "F",  "K",  "N",  "T",  "G",  "H",
                                          "M", "A", "R", "Z1", "Z2", "Z3", "ES", "IP"};
    const TParanfse* p = parametros();
    // A missing record gives -1, which falls into the default "T" like any index past the list.
    const int valor = p ? p->GetTributmunicipio() : -1;
    if (valor < 0 || valor >= int(std::size(codigos)))
        return QStringLiteral("T");
    return QString::fromLatin1(codigos[valor]);
}

void TGeraIntegG2KA::GeraGrupoJ(const TObjRPS& RPS)
{
    TClasseGrupoJ g(zeroPreenchido_);
    g.Corte(1, RPS.GetItemListaServico(), 5);
    g.Numero(2, RPS.GetCodigoCNAE(), 9);
    QString tributacao = RPS.GetCodigoTributacaoMunicipio();
    // For pattern 1 the city's taxation code is sent only when the parameters held by
    // TParametrosBO have that option at 1. These are not the cached ones of parametros(); when
    // there are none, the code is cleared as well.
    if (PadraoUm()) {
        const auto logada = TParametrosBO::getInstancia(conexao_)->RetornaParanfse();
        if (!logada || logada->GetCodigotributacaomunicipio() != 1)
            tributacao.clear();
    }
    g.Corte(3, tributacao, 20);
    QString discriminacao = RPS.GetDiscriminacao();
    // A line break inside the description would split the record in two. The pair "\r\n" is
    // replaced first so that it gives one space instead of two: "A\r\nB" becomes "A B".
    discriminacao.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('$'), QLatin1Char('S'));
    g.Corte(4, discriminacao, 8000);
    g.Numero(5, RPS.GetCodigoMunicipioServico(), 7);
    g.Corte(6, RPS.GetNomeMunicipioFilial(), 50);
    // The parameter's code stands unless the service is performed outside the provider's city. In
    // that case "R" replaces it, provided the installation option is on or the provider's city is
    // 4309100.
    QString local = RetornaTributacaoMunicipio();
    if (RPS.GetCodigoMunicipioPrestador() != RPS.GetCodigoMunicipioServico()
        && (instalacao::G2KAServicoForaMunicipio()
            || RPS.GetCodigoMunicipioPrestador().trimmed() == QLatin1String("4309100")))
        local = QStringLiteral("R");
    g.Corte(7, local, 2);
    g.Numero(8, RPS.GetCodigoCFPS(), 3);
    g.Corte(9, QStringLiteral("5"), 1);
    g.SimNao(10, QStringLiteral("N"));
    // Filled only when the ISS is withheld; otherwise the field goes without a value, not with a
    // zero.
    g.Numero(11, RPS.GetIssRetido() == QLatin1String("1") ? QStringLiteral("1") : QString(), 1);
    g.Corte(12, QStringLiteral("1058"), 4);
    g.Numero(13, QStringLiteral("1"), 2);
    g.Numero(14, RPS.GetCodigoMunicipioServico(), 7);
    g.Texto(15, QString());
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoJ1(const TObjRPS& RPS)
{
    TClasseGrupoJ1 g(zeroPreenchido_);
    g.Corte(1, RPS.GetEnderecoPrestador(), 200);
    g.Corte(2, RPS.GetNumeroPrestador(), 10);
    g.Corte(3, RPS.GetComplementoPrestador(), 100);
    g.Corte(4, RPS.GetBairroPrestador(), 60);
    g.Numero(5, RPS.GetCodigoMunicipioPrestador(), 7);
    g.Corte(6, RPS.GetUFPrestador(), 2);
    g.Numero(7, RPS.GetCEPPrestador(), 8);
    // Only provider city 3170701 receives the street type apart, taken from the first word of the
    // address; the full address still goes in field 1.
    g.Corte(8,
            RPS.GetCodigoMunicipioPrestador() == QLatin1String("3170701") ? antesDoEspacoG2KA(RPS.GetEnderecoPrestador())
                                                                          : QString(),
            10);
    linhas_ << g.Gerar();
}

// --- Groups K to Y ---------------------------------------------------------

void TGeraIntegG2KA::GeraGrupoK(const TObjRPS& RPS)
{
    // The amounts are entered first and the gaps filled afterwards, so the loop below must stay
    // after the last field.
    const int padrao = RetornaPadrao();
    const bool dez = padrao == 10;
    constexpr int d2 = TClasseGrupoBase::TipoDecimal2;
    constexpr int d4 = TClasseGrupoBase::TipoDecimal4;
    TClasseGrupoK g(zeroPreenchido_);
    g.Decimal(1, RPS.GetValorServicos(), 17, d2);
    // Blank deductions become "0" before formatting, so the field takes the decimal path like the
    // other amounts.
    g.Decimal(2, RPS.GetValorDeducoes().trimmed().isEmpty() ? QStringLiteral("0") : RPS.GetValorDeducoes(), 17, d2);
    g.Decimal(3, RPS.GetValorPis(), 17, d2);
    g.Decimal(4, RPS.GetValorCofins(), 17, d2);
    g.Decimal(5, RPS.GetValorInss(), 17, d2);
    g.Decimal(6, RPS.GetValorIr(), 17, d2);
    g.Decimal(7, RPS.GetValorCsll(), 17, d2);
    g.SimNao(8, RPS.GetIssRetido() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N"), true);
    g.Decimal(9, RPS.GetValorIss(), 17, d2);
    g.Decimal(10, RPS.GetValorIssRetido(), 17, d2);
    g.Decimal(11, RPS.OutrasRetencoes, 17, d2);
    g.Decimal(12, RPS.GetBaseCalculo(), 17, d2);
    g.Decimal(13, RPS.GetAliquota(), 10, d4);
    g.Decimal(14, RPS.GetValorLiquidoNfse(), 17, d2);
    g.Decimal(15, RPS.DescontoIncondicionado.trimmed().isEmpty() ? QStringLiteral("0.00") : RPS.DescontoIncondicionado,
              17, d2);
    g.Decimal(16, RPS.DescontoCondicionado, 17, d2);
    // Fields 17 to 21 carry tax rates for pattern 10 only. For the others 17 to 19 are entered
    // blank, to be filled by the loop below, and 20 and 21 are entered as zero.
    g.Decimal(17, dez ? RPS.AliquotaPis : QString(), 10, d4);
    g.Decimal(18, dez ? RPS.AliquotaCofins : QString(), 10, d4);
    g.Decimal(19, dez ? QStringLiteral("0") : QString(), 10, d4);
    g.Decimal(20, dez ? RPS.AliquotaIr : QStringLiteral("0"), 10, d4);
    g.Decimal(21, dez ? RPS.AliquotaCsll : QStringLiteral("0"), 10, d4);
    g.Corte(22, QString(), 1000);
    g.Decimal(23, QString(), 9, d4);
    g.Decimal(24, QString(), 9, d4);
    // This pattern number comes from the parameters held by TParametrosBO, while padrao above
    // comes from the branch's record read by this object.
    const auto logada = TParametrosBO::getInstancia(conexao_)->RetornaParanfse();
    const bool onze = logada && logada->GetPadrao() == 11;
    for (int campo = 1; campo <= 24; ++campo) {
        // Field 8 is a yes/no and 22 is text, so a zero amount does not belong there. The
        // discounts, 15 and 16, get the filler only under pattern 11; in practice this concerns
        // 16, since a blank 15 was already replaced above.
        if (campo == 8 || campo == 22 || ((campo == 15 || campo == 16) && !onze))
            continue;
        if (g.Campo(campo).trimmed().isEmpty())
            g.Texto(campo, QStringLiteral("0.00"));
    }
    // Marks the longer form of the group, used by pattern 4 alone.
    g.Extensao = padrao == 4;
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoK1()
{
    // Called only for pattern 10. No value comes from the RPS: the fields are blank except two
    // zero amounts.
    TClasseGrupoK1 g(zeroPreenchido_);
    g.Corte(1, QString(), 20);
    g.Corte(2, QString(), 255);
    g.Numero(3, QString(), 14);
    g.Numero(4, QString(), 10);
    g.Decimal(5, QString(), 17, TClasseGrupoBase::TipoDecimal2);
    g.Decimal(6, QStringLiteral("0.00"), 7, TClasseGrupoBase::TipoDecimal4);
    g.Decimal(7, QStringLiteral("0.00"), 17, TClasseGrupoBase::TipoDecimal2);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoKD()
{
    TClasseGrupoKD g(zeroPreenchido_);
    // Built without any field, like KI below; if the result is empty, RemoveLinhasVazias drops it.
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoKI()
{
    TClasseGrupoKI g(zeroPreenchido_);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoK2(const TObjRPS& RPS)
{
    constexpr int d2 = TClasseGrupoBase::TipoDecimal2;
    TClasseGrupoK2 g(zeroPreenchido_);
    // Writes one line per item and none for an RPS without items. The same group object serves all
    // of them, so each field must be set on every pass or it would keep the value of the previous
    // item.
    for (const TObjRPSItem& item : RPS.Itens) {
        g.Corte(1, QString(item.Descricao).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), 255);
        g.Numero(2, item.Quantidade, 19);
        g.Decimal(3, item.ValorUnitario, 17, d2);
        g.Decimal(4, item.ValorTotal, 17, d2);
        g.Corte(5, QString(), 3);
        // From here on, apart from the unit in field 11, the values belong to the whole RPS and
        // are repeated on each item's line; they are not shares of it.
        g.Decimal(6, RPS.GetValorDeducoes(), 17, d2);
        g.Decimal(7, RPS.GetValorIssRetido(), 17, d2);
        g.Numero(8, RPS.GetCodigoMunicipioServico(), 7);
        g.Numero(9, RPS.GetItemListaServico(), 9);
        g.Decimal(10, RPS.GetAliquota(), 17, TClasseGrupoBase::TipoDecimal4);
        g.Corte(11, item.Unidade, 5);
        g.Corte(12, RPS.GetCodigoCNAE(), 9);
        g.Texto(13, RPS.GetBaseCalculo());
        g.Texto(14, RPS.GetValorIss());
        linhas_ << g.Gerar();
    }
}

void TGeraIntegG2KA::GeraGrupoL(const TObjRPS& RPS)
{
    TClasseGrupoL g(zeroPreenchido_);
    g.Numero(1, RPS.GetCNPJPrestador(), 14);
    g.Corte(2, RPS.GetInscricaoMunicipalPrestador(), 15);
    g.Numero(3, RPS.GetSeriePrestador(), 2);
    g.Corte(4, RPS.GetRazaoSocialPrestador(), 120);
    // Joins area code and number into one value; the hyphen goes before the cut so that it does
    // not take one of the 8 places: "3456-7890" gives "34567890".
    g.Texto(5, TClasseGrupoBase::TrataNumero(RPS.GetDDDPrestador().left(3))
                   + semHifenG2KA(RPS.GetTelefonePrestador()).left(8));
    g.Data(6, RPS.GetEmailPrestador(), TClasseGrupoBase::TipoData);
    // The state registration is sent only for provider city 3170404. Fields 7 to 9 are not set.
    g.Corte(10, RPS.GetCodigoMunicipioPrestador() == QLatin1String("3170404") ? RPS.GetInscricaoEstadualPrestador()
                                                                              : QString(),
            20);
    linhas_ << g.Gerar();
}

bool TGeraIntegG2KA::TomadorNoMunicipio(const TObjRPS& RPS)
{
    // Queries the database on each call. The codes are compared as text, so "3550308" with a space
    // at the end would not match.
    const QString municipio = TConsultasG2KA::MunicipioDaFilial(conexao_, codEmpresa_);
    return municipio == RPS.GetCodigoMunicipioTomador();
}

void TGeraIntegG2KA::GeraGrupoM(const TObjRPS& RPS)
{
    const int padrao = RetornaPadrao();
    // Patterns 0 and 4 need "2" in fields 9 and 10; the others get them blank.
    const QString dois = padrao == 0 || padrao == 4 ? QStringLiteral("2") : QString();
    TClasseGrupoM g(zeroPreenchido_);
    g.Texto(1, RPS.GetCPFTomador());
    g.Texto(2, RPS.GetCNPJTomador());
    // The customer's municipal registration is sent only when the customer is in the branch's own
    // city.
    g.Corte(3, TomadorNoMunicipio(RPS) ? RPS.GetInscricaoMunicipalTomador() : QString(), 20);
    g.Corte(4, RPS.GetRazaoSocialTomador(), 120);
    g.Corte(5, QString(), 100);
    g.Corte(6, RPS.GetCodigoMunicipioPrestador() == QLatin1String("3170404") ? RPS.GetInscricaoEstadualTomador()
                                                                             : QString(),
            20);
    g.Corte(7, QString(), 15);
    g.Numero(8, QStringLiteral("0"), 1);
    g.Texto(9, dois);
    g.Texto(10, dois);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoN(const TObjRPS& RPS)
{
    TClasseGrupoN g(zeroPreenchido_);
    g.Corte(1, RPS.GetEnderecoTomador(), 200);
    g.Corte(2, RPS.GetNumeroTomador(), 10);
    g.Corte(3, RPS.GetComplementoTomador(), 100);
    g.Corte(4, RPS.GetBairroTomador(), 60);
    g.Numero(5, RPS.GetCodigoMunicipioTomador(), 7);
    g.Corte(6, RPS.GetUFTomador(), 2);
    g.Numero(7, RPS.GetCEPTomador(), 8);
    // Here the city compared is that of the service, whereas J1 looks at the provider's; pattern
    // 10 also asks for the street type, whatever the city.
    const bool logradouro =
        RPS.GetCodigoMunicipioServico() == QLatin1String("3170701") || RetornaPadrao() == 10;
    g.Corte(8, logradouro ? antesDoEspacoG2KA(RPS.GetEnderecoTomador()) : QString(), 10);
    g.Corte(9, RPS.GetBairroTomador(), 10);
    g.Corte(10, RPS.GetNomeMunicipioCliente(), 60);
    g.Corte(11, QString(), 100);
    // The country is fixed: each customer is sent as being in Brazil.
    g.Corte(12, QStringLiteral("Brasil"), 100);
    g.Numero(13, QStringLiteral("1058"), 4);
    g.Corte(14, QStringLiteral("BR"), 2);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoO(const TObjRPS& RPS)
{
    TClasseGrupoO g(zeroPreenchido_);
    // Drops the hyphen and then the first two characters, the area code that goes apart in field
    // 3: "1134-567890" becomes "1134567890" and then "34567890". The mobile and fax numbers below
    // are not shortened this way.
    g.Corte(1, semHifenG2KA(RPS.GetTelefoneTomador()).mid(2), 12);
    g.Corte(2, RPS.GetEmailTomador(), 100);
    g.Numero(3, RPS.DDDTelefoneTomador(), 3);
    g.Numero(4, RPS.DDDCelularTomador(), 3);
    g.Corte(5, semHifenG2KA(RPS.GetCelularTomador()), 18);
    g.Numero(6, RPS.DDDFaxTomador(), 3);
    g.Corte(7, semHifenG2KA(RPS.GetFaxTomador()), 18);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoP()
{
    // Pattern 10 wants zeros in the two numeric fields; the others leave them blank.
    const QString zero = RetornaPadrao() == 10 ? QStringLiteral("0") : QString();
    TClasseGrupoP g(zeroPreenchido_);
    g.Corte(1, QString(), 115);
    g.Numero(2, zero, 11);
    g.Numero(3, zero, 14);
    g.Corte(4, QString(), 15);
    linhas_ << g.Gerar();
}

void TGeraIntegG2KA::GeraGrupoQ()
{
    TClasseGrupoQ g(zeroPreenchido_);
    // The group carries no data from the RPS; its fields are entered blank.
    g.Corte(1, QString(), 15);
    g.Corte(2, QString(), 15);
    g.Decimal(3, QString(), 9, TClasseGrupoBase::TipoDecimal4);
    g.SimNao(4, QString());
    linhas_ << g.Gerar();
}

// Writes one line per instalment, provided they add up to the net value; otherwise a single line
// stands for the whole amount.
void TGeraIntegG2KA::GeraGrupoY(const TObjRPS& RPS)
{
    constexpr int d2 = TClasseGrupoBase::TipoDecimal2;
    std::vector<TClasseGrupoY> grupos;
    double soma = 0;
    int i = 0;
    for (const TObjRPSPagamento& pagamento : RPS.Pagamentos) {
        // The reference holds only until the vector grows again, so it must not be kept beyond
        // this pass.
        TClasseGrupoY& g = grupos.emplace_back(zeroPreenchido_);
        g.Corte(1, QString::number(++i), 9);
        g.Texto(2, pagamento.Numero);
        g.Data(3, pagamento.DataVencimento, TClasseGrupoBase::TipoData);
        g.Decimal(4, TObjRPS::FormataValor(pagamento.Valor), 17, d2);
        // An instalment without a payment type is sent as "3", the same type as the single line
        // below.
        g.Corte(5, pagamento.TipoPagamento.trimmed().isEmpty() ? QStringLiteral("3") : pagamento.TipoPagamento, 1);
        g.Texto(6, QString::number(RPS.Pagamentos.size()));
        g.Corte(7, pagamento.Documento.trimmed(), 15);
        g.SimNao(9, QStringLiteral("NAO"));
        g.Corte(10, QString(), 9);
        // Adds the amount as written in the field, not the raw one, so the total is that of the
        // values the file would show.
        soma += decimalPontoG2KA(g.Campo(4));
    }
    // Both sides are amounts of two decimals: compared in cents, so that
    // instalments such as 0.10 and 0.20 make a net value of 0.30.
    if (grupos.empty() || qRound64(soma * 100) != qRound64(decimalPontoG2KA(RPS.GetValorLiquidoNfse()) * 100)) {
        // The instalments do not add up to the net value: one line for all.
        grupos.clear();
        // Also reached without instalments. Three of 33.33 make 9999 cents against 10000 for a net
        // value of 100.00, so they give way to one line of 100.00 dated today.
        TClasseGrupoY& g = grupos.emplace_back(zeroPreenchido_);
        g.Corte(1, QStringLiteral("1"), 9);
        g.Texto(2, QStringLiteral("1"));
        g.Data(3, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), TClasseGrupoBase::TipoData);
        g.Decimal(4, RPS.GetValorLiquidoNfse(), 17, d2);
        g.Corte(5, QStringLiteral("3"), 1);
        g.Texto(6, QStringLiteral("1"));
        g.Corte(7, QStringLiteral("OUTROS"), 15);
        g.SimNao(9, QStringLiteral("NAO"));
        g.Corte(10, QString(), 9);
    }
    for (const TClasseGrupoY& g : grupos)
        linhas_ << g.Gerar();
}

// --- Cancellation ----------------------------------------------------------

void TGeraIntegG2KA::PreencheCancelamento(TCancelarG2KA& Registro, const QString& Motivo, const QString& NumNF,
                                          const QString& Serie, const QString& NumeroNFSe)
{
    TConsultasG2KA::TNFSeCancelamento dados;
    TConsultasG2KA::NFSeCancelamento(conexao_, codEmpresa_, NumNF, Serie, NumeroNFSe, dados);
    const QDateTime emissao = dados.Emissao;
    Registro.CodigoMunicipio = dados.CodigoMunicipio;
    Registro.Cnpj = dados.Cnpj;
    // City 3118601 gets the fixed "2" in place of the code; Gerar uses this value only under
    // pattern 10.
    Registro.CodigoVerificacao = Registro.CodigoMunicipio == QLatin1String("3118601")
                                     ? QStringLiteral("2")
                                     : dados.CodigoVerificacao;
    const QString serieRps = dados.SerieRps;
    Registro.NumeroRPS = FStrZero(dados.NumeroRps, 15);
    Registro.NumeroNFSe = FStrZero(NumeroNFSe, 15);
    Registro.Motivo = Motivo;
    // Gerar chooses the number and code to send by this value, so it must be set before that call.
    Registro.Padrao = RetornaPadrao();
    // An invalid date gives empty text, and the year and month are then simply absent from the
    // identifier.
    const QString data = emissao.isValid() ? emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // The date is dd/MM/yyyy here, so the positions differ from RetornaIdentificador: "14/03/2025"
    // gives "25" from position 8 and "03" from position 3. With city 3550308 the identifier starts
    // "3525-03"; NomeArquivo removes the hyphen.
    Registro.Identificador = Registro.CodigoMunicipio.left(2) + data.mid(8, 2) + QLatin1Char('-') + data.mid(3, 2)
                             + Registro.Cnpj + FStrZero(serieRps, 5) + Registro.NumeroRPS;
}

bool TGeraIntegG2KA::GerarArquivoCancelamento(const QString& Motivo, const QString& NumNF, const QString& Serie,
                                              const QString& NumeroNFSe)
{
    try {
        parametrosLidos_ = false;
        // Comes first, so a missing folder is reported before the invoice is looked up.
        const QString pasta = pastaRemessa();
        TCancelarG2KA registro;
        PreencheCancelamento(registro, Motivo, NumNF, Serie, NumeroNFSe);
        // Gerar already ends its last line, so this adds an empty line at the end of the file.
        const QString texto = registro.Gerar() + QStringLiteral("\r\n");
        // Kept before the write, so ExcluiArquivoCancelamento knows the path even if the write
        // fails.
        arquivoCancelamento_ = pasta + registro.NomeArquivo() + QStringLiteral(".txt");
        PGravaArquivoG2KA(arquivoCancelamento_, plataforma::win1252::codificarComPerda(texto));
    } catch (const std::exception& e) {
        throw Exception(kPrefixoErroG2KA + MensagemDe(e));
    }
    return true;
}
