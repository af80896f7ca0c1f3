/*
 * Prepares a branch's batches of RPS, stores them and runs their sending, while the XML and the
 * exchange with the city come from overrides and callbacks. Records added through AdicionaRPS wait
 * in lotes_; PreparaLotes then loads the provider's data, validates and numbers the batches, in
 * that order. GravaLotesRequisicao builds on it, writing each request to a file and committing the
 * batch's rows. EmiteLotes drives the whole issue: it has the requests generated first, then hands
 * over one batch at a time and decides what happens to a batch that fails. The consultation
 * methods at the end ask for a stored batch by its protocol.
 */
#include "nfse/engine/generator/gera_xml_nfse.h"

#include "nfse/engine/common/consultas_nfse.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/batches/id_lote_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/g2ka/gera_integ_g2ka.h"
#include "nfse/engine/processing/processa_nfse.h"
#include "nfse/engine/transmission/transmite_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

TClassGeraXMLNFSe::TClassGeraXMLNFSe(TSQLConnection* Conexao_, const QString& CodEmpresa_)
    : Conexao(Conexao_), CodEmpresa(CodEmpresa_)
{
    // The name is appended without a separator, so the directory has to come with its trailing
    // slash.
    PApagaArquivo(FDiretorioExecutavel() + QStringLiteral("soap_log.txt"));
}

// PValidaLotesRPS calls this for each RPS. The base version accepts everything; an override
// refuses an RPS by throwing, and may also fill fields in, since the record is passed by non-const
// reference.
void TClassGeraXMLNFSe::ValidaRPS(TObjRPS&) {}

// EmiteLotes ignores the result, so an override that wants to stop the issue must throw; returning
// false does not.
bool TClassGeraXMLNFSe::FGerarValidarXmlNfse(bool) { return false; }

void TClassGeraXMLNFSe::ProcessarEmissao() {}

void TClassGeraXMLNFSe::GerarXMLConsultaSituacao(int) {}

void TClassGeraXMLNFSe::GerarXMLConsultaNfseRps(TObjRPS&, int) {}

void TClassGeraXMLNFSe::GerarXMLConsultaLote(int) {}

void TClassGeraXMLNFSe::GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&, const QString&) {}

void TClassGeraXMLNFSe::ValidarXML(const QString&) {}

void TClassGeraXMLNFSe::GerarXMLRPS(TObjLoteRPS&, QString&) {}

bool TClassGeraXMLNFSe::RegerarNFSEdeXML(const QString&, QString&) { return false; }

int TClassGeraXMLNFSe::AdicionaRPS(std::unique_ptr<TObjRPS> RPS) { return lotes_.AdicionaRPS(std::move(RPS)); }

void TClassGeraXMLNFSe::PValidaLotesRPS()
{
    try {
        // An empty run is an error here, so later loops over the batches can count on at least one
        // batch with at least one RPS.
        if (lotes_.Count() == 0)
            throw Exception(QStringLiteral("Não existem RPS para enviar!"));
        for (int i = 0; i < lotes_.Count(); ++i) {
            TObjLoteRPS& lote = lotes_.Lote(i);
            if (lote.Count() == 0)
                throw Exception(QStringLiteral("Lote sem RPS!"));
            // The limit itself is allowed: with a maximum of 50, a batch of 50 passes and one of
            // 51 is refused.
            if (lote.Count() > lotes_.MaxRPSPorLote())
                throw Exception(QStringLiteral("Limite de RPS por lote estourado!"));
            for (int r = 0; r < lote.Count(); ++r)
                ValidaRPS(lote.RPS(r));
        }
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        GetLogNFSe()->Erro(this, QStringLiteral("PValidaLotesRPS: ") + motivo);
        throw Exception(QStringLiteral("Erro ao validar Lote de RPS: ") + motivo);
    }
}

void TClassGeraXMLNFSe::GeraIdsLotes(bool Previa)
{
    const TIDLoteNFSe ids(Conexao, CodEmpresa);
    for (int i = 0; i < lotes_.Count(); ++i) {
        TObjLoteRPS& lote = lotes_.Lote(i);
        // A preview asks with "0" and adds one itself: an answer of "41" gives batch 42. A real
        // run asks with "1" and uses the answer as it comes. The number must be set before any
        // file or row is written, as both are keyed by it.
        lote.SetNumeroLote(Previa ? QString::number(ids.NovoNumeroLote(QStringLiteral("0")).toLongLong() + 1)
                                  : ids.NovoNumeroLote(QStringLiteral("1")));
        for (int r = 0; r < lote.Count(); ++r) {
            TObjRPS& rps = lote.RPS(r);
            // Values the caller already set are kept; only the gaps are filled, so an RPS that
            // comes with its own number draws no new one.
            if (rps.GetNumeroRPS().isEmpty())
                rps.SetNumeroRPS(ids.NovoNumeroRPS());
            if (rps.GetSerieRPS().isEmpty())
                rps.SetSerieRPS(ids.SerieRPSPadrao());
            if (rps.GetTipoRPS().isEmpty())
                rps.SetTipoRPS(ids.TipoRPSPadrao());
            // When regenerating, the batch goes back to the number its RPS was stored under. The
            // search uses number, series and type, so it has to follow the defaults above. The
            // number assigned at the top of the loop stays when nothing is found, and if several
            // RPS match, the last one decides.
            if (Regerando) {
                const QString existente = ids.BuscaLote(rps.GetNumeroRPS(), rps.GetSerieRPS(), rps.GetTipoRPS(),
                                                        rps.CodCliente, CodEmpresa, rps.CodDocto, rps.TipoDocto);
                if (!existente.isEmpty())
                    lote.SetNumeroLote(existente);
            }
        }
    }
}

void TClassGeraXMLNFSe::PAbreDadosBasicos()
{
    try {
        const std::optional<TConsultasNFSe::TDadosPrestador> d = TConsultasNFSe::DadosPrestador(Conexao, CodEmpresa);
        if (!d)
            return;
        // The members are set before the checks, so a branch refused below still leaves its values
        // in them.
        Cnpj = d->Cnpj;
        InscricaoMunicipal = d->InscricaoMunicipal;
        CodigoMunicipio = d->CodigoMunicipio;
        RazaoSocial = d->RazaoSocial;
        SenhaIssDigital = d->SenhaIssDigital;
        FraseIssDigital = d->FraseIssDigital;
        if (Cnpj.isEmpty())
            throw Exception(QStringLiteral("CNPJ da FILIAL está em branco!"));
        if (InscricaoMunicipal.isEmpty())
            throw Exception(QStringLiteral("Inscrição Municipal da FILIAL está em branco!"));
        if (CodigoMunicipio.isEmpty())
            throw Exception(QStringLiteral("Código do Município da FILIAL está em branco!"));
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        // The log entry names the method, while the exception carries the bare reason.
        GetLogNFSe()->Erro(this, QStringLiteral("PAbreDadosBasicos: ") + motivo);
        throw Exception(motivo);
    }
}

void TClassGeraXMLNFSe::GravaLoteNFSe(TObjLoteRPS& Lote)
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    // A branch without a settings row gets an empty environment instead of an error.
    const QString ambiente = parametros ? parametros->GetTipoambiente() : QString();
    QList<TRpsLoteNfse> rps;
    for (int r = 0; r < Lote.Count(); ++r) {
        const TObjRPS& o = Lote.RPS(r);
        // The values are matched to TRpsLoteNfse by position. Keep this order in step with its
        // fields: two swapped strings would still compile and end up in the wrong columns.
        rps.append({o.GetNumeroRPS(), o.GetSerieRPS(), o.GetTipoRPS(), o.CodCliente, o.TipoDocto, o.CodDocto,
                    o.TipoPedido, o.CodPedido, o.NumNF, o.SerieNF});
    }
    TLoteNfseDao(Conexao).GravaRpsDoLote(CodEmpresa, Lote.NumeroLote(), rps, ambiente);
}

void TClassGeraXMLNFSe::GravaComplNFSe(TObjLoteRPS& Lote, const QString& ArquivoAssinado)
{
    // The request is read back from disk, so the file must already be complete when this runs. The
    // date is the session's movement date, not the computer's clock.
    TComplnfseDao(Conexao).GravaLoteAssinado(CodEmpresa, Lote.NumeroLote(), FLeArquivoTexto(ArquivoAssinado), Lote.Count(),
                                             TSessao::get()->RetornaDataMovimento());
}

QString TClassGeraXMLNFSe::RetornaCampoComplNFSe(int Lote, const QString& Campo) const
{
    return TComplnfseDao(Conexao).Campo(CodEmpresa, Lote, Campo);
}

QString TClassGeraXMLNFSe::RetornaProtocolo(int Lote) const
{
    return RetornaCampoComplNFSe(Lote, QStringLiteral("Protocolo"));
}

void TClassGeraXMLNFSe::ExcluiLoteRPS(TObjLoteRPS& Lote)
{
    // A failed batch that holds an RPS without a document of its own is
    // removed whole; one whose RPS all carry a document stays.
    TClassProcessaNFSe processador(Conexao, CodEmpresa);
    const int numero = Lote.NumeroLote().toInt();
    for (int r = 0; r < Lote.Count(); ++r) {
        const TObjRPS& rps = Lote.RPS(r);
        // Either field is enough to count as having a document. If the first of three RPS has a
        // CodDocto and the second has neither field, the second triggers the update and the third
        // is not looked at.
        if (!rps.TipoDocto.isEmpty() || !rps.CodDocto.isEmpty())
            continue;
        processador.AtualizaStatusLote(numero, rps.GetNumeroRPS().toLongLong(), rps.GetSerieRPS(), rps.GetTipoRPS());
        return;
    }
}

void TClassGeraXMLNFSe::AtualizaIniAssinador()
{
    // Nothing is called on the object: the effect of this method comes from its lifetime alone, so
    // the variable is not a leftover.
    TClassTransmiteNFSe transmissor(Conexao, CodEmpresa);
}

bool TClassGeraXMLNFSe::IntegracaoG2KA() const
{
    return TGeraIntegG2KA(Conexao, CodEmpresa).IntegracaoAtiva();
}

QString TClassGeraXMLNFSe::AssinaXML(const QString& Arquivo, const QString& Tag)
{
    // The settings have to be in place before the signer starts, because it runs as a separate
    // program.
    AtualizaIniAssinador();
    // The same path is given as input and output, which is what makes the signing happen in place.
    // The quotes keep paths with spaces together as one argument.
    const QString comando = QLatin1Char('"') + FAssinadorNFSe() + QStringLiteral("\" assina ") + Tag
                            + QStringLiteral(" \"") + Arquivo + QStringLiteral("\" \"") + Arquivo + QLatin1Char('"');
    // The text is counted rather than just looked for, because the file may already hold the
    // signature of an inner element. An opening and a closing tag make two hits per signature: a
    // file with one signature starts at 2 and must reach 4 after the second signing. Still 2 means
    // nothing was added.
    const int assinaturasAntes = int(FLeArquivoTexto(Arquivo).count(QStringLiteral("SignatureValue")));
    const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa, comando, FCertificadoA3NFSe(CodEmpresa));
    // An error recognised in the signer's output is raised here, ahead of the more general check
    // on the file.
    PVerificaErroSimplificado(saida);
    // The signer adds the element's signature in place; a file without a new
    // one was not signed, whatever the signer said, and must not be sent.
    const QString assinado = FLeArquivoTexto(Arquivo);
    if (assinado.count(QStringLiteral("SignatureValue")) <= assinaturasAntes) {
        // The signer's own output, if there is any, is added to the message, as it is the only
        // clue to why no signature appeared.
        const QString motivo = saida.trimmed();
        throw Exception(QStringLiteral("O assinador da NFS-e não assinou o XML (") + Tag + QLatin1Char(')')
                        + (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo));
    }
    return assinado;
}

void TClassGeraXMLNFSe::RemoveXmlnsVazio(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Arquivo, f.errorString()));
    // Working on bytes leaves the file's encoding untouched.
    QByteArray texto = f.readAll();
    f.close();
    // Only the attribute goes; the space before it stays, so <a xmlns=""> becomes <a >, which is
    // still well-formed. Without it the element falls into its parent's default namespace, which
    // changes what a signature digests, so this belongs before the signing.
    texto.replace("xmlns=\"\"", "");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, f.errorString()));
    f.write(texto);
}

void TClassGeraXMLNFSe::CompletaRPS(TObjRPS& RPS, bool ExigeRegime)
{
    const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
    // An empty settings object stands in when the branch has none, so the lines below need no null
    // check. It must live as long as par, which may refer to it.
    const TParanfse vazio;
    const TParanfse& par = p ? *p : vazio;
    // The order of preference is the RPS's own value, then the branch's setting, then the fixed
    // default.
    const auto ou = [](const QString& Valor, const QString& Padrao) { return Valor.isEmpty() ? Padrao : Valor; };
    if (RPS.GetNaturezaOperacao().isEmpty())
        RPS.SetNaturezaOperacao(ou(par.GetNaturezaoperacao(), QStringLiteral("1")));
    if (RPS.GetOptanteSimplesNacional().isEmpty())
        RPS.SetOptanteSimplesNacional(ou(par.GetOptantesimples(), QStringLiteral("1")));
    // Unlike the two fields above, the regime has no fixed default and can stay empty, which the
    // check below relies on.
    if (RPS.GetRegimeEspecialTributacao().isEmpty())
        RPS.SetRegimeEspecialTributacao(par.GetRegimeespecialtributacao());
    // The option may have just been defaulted to "1", and that counts as an optant too: with no
    // option and no regime in either the RPS or the settings, the RPS is refused.
    if (ExigeRegime && RPS.GetRegimeEspecialTributacao().isEmpty()
        && RPS.GetOptanteSimplesNacional() == QLatin1String("1"))
        throw Exception(QStringLiteral(
            "Código de identificação do Regime Especial de Tributação não informado para Optante Simples Nacional"));
}

void TClassGeraXMLNFSe::VerificaTomadorRPS(const TObjRPS& RPS)
{
    QString faltando;
    // Either a CNPJ or a CPF is enough. The chain stops at the first gap, so a taker lacking both
    // street and postal code is reported for the street alone.
    if (RPS.GetCNPJTomador().isEmpty() && RPS.GetCPFTomador().isEmpty())
        faltando = QStringLiteral("CPF/CNPJ");
    else if (RPS.GetEnderecoTomador().isEmpty())
        faltando = QStringLiteral("Endereço");
    else if (RPS.GetNumeroTomador().isEmpty())
        faltando = QStringLiteral("Número");
    else if (RPS.GetBairroTomador().isEmpty())
        faltando = QStringLiteral("Bairro");
    else if (RPS.GetCodigoMunicipioTomador().isEmpty())
        faltando = QStringLiteral("Código do Município");
    else if (RPS.GetUFTomador().isEmpty())
        faltando = QStringLiteral("Estado");
    else if (RPS.GetCEPTomador().isEmpty())
        faltando = QStringLiteral("CEP");
    if (faltando.isEmpty())
        return;
    // The name is looked up only once something is missing, sparing a query for each complete RPS.
    const QString nome = TConsultasNFSe::NomeCliente(Conexao, RPS.CodCliente);
    throw Exception(faltando + QStringLiteral(" do Cliente [") + RPS.CodCliente + QStringLiteral(" - ") + nome
                    + QStringLiteral("] vazio!"));
}

TClassGeraXMLNFSe::TTotaisNotasRPS TClassGeraXMLNFSe::TotaisNotasRPS(const TObjRPS& RPS, bool ComNotaPropria) const
{
    QString pedido = TConsultasNFSe::PedidoDaNotaVinculada(Conexao, CodEmpresa, RPS.NumNF, RPS.SerieNF);
    // The linked invoices take precedence; the invoice's own order is a fallback. If both searches
    // find nothing, the totals are asked for with an empty order.
    if (pedido.isEmpty() && ComNotaPropria)
        pedido = TConsultasNFSe::PedidoDaNota(Conexao, CodEmpresa, RPS.NumNF, RPS.SerieNF);
    TTotaisNotasRPS t;
    TConsultasNFSe::TotaisNotas(Conexao, CodEmpresa, RPS.SerieNF, RPS.NumNF, pedido, ComNotaPropria, t.Inicio, t.Fim,
                                t.Valor);
    return t;
}

void TClassGeraXMLNFSe::ValidaRPSLayoutMunicipal(TObjRPS& RPS)
{
    CompletaRPS(RPS, true);
    // Whatever the caller put here is cleared.
    RPS.SetIncentivadorCultural(QString());
    // The table holds pointers to the RPS's own strings, which works because the getters return
    // references; one returning by value would not compile here. The order of the rows decides
    // which message is shown when several fields are empty.
    const QList<QPair<const QString*, const char*>> obrigatorios = {
        {&RPS.GetIssRetido(), "Retenção de ISS não informada!"},
        {&RPS.GetDataEmissao(), "Data de Emissão do RPS vazia!"},
        {&RPS.GetStatusRPS(), "Código de Status do RPS vazio!"},
        {&RPS.GetValorServicos(), "Valor de Serviço Prestado vazio!"},
        {&RPS.GetBaseCalculo(), "Base de Cálculo do Serviço Prestado vazio!"},
        {&RPS.GetCodigoTributacaoMunicipio(), "Código de Tributação do Serviço para o Município vazio!"},
        {&RPS.GetDiscriminacao(), "Discriminação do Serviço Prestado vazia!"},
        {&RPS.GetCodigoMunicipioServico(), "Código do Município do Serviço vazio!"},
    };
    for (const auto& [valor, erro] : obrigatorios)
        if (valor->isEmpty())
            throw Exception(QString::fromUtf8(erro));
    VerificaTomadorRPS(RPS);
}

bool TClassGeraXMLNFSe::GravaLotesRequisicao(bool Previa,
                                             const std::function<QString(const TObjLoteRPS& Lote)>& Documento,
                                             bool ComEnvio)
{
    // This stays outside the try below, so failures in loading, validating or numbering keep their
    // own text and do not get the XML prefix.
    const std::unique_ptr<ProgressoGeracao> progresso = PreparaLotes(Previa);
    // The request lives on in COMPLNFSE: its file is not left behind.
    struct TApagaRequisicao {
        // Path of the latest request written. It is empty until the first batch is reached, and
        // then there is nothing to delete.
        QString Arquivo;
        ~TApagaRequisicao()
        {
            if (!Arquivo.isEmpty())
                PApagaArquivo(Arquivo);
        }
    } fim;
    bool algum = false;
    for (int i = 0; i < Lotes().Count(); ++i) {
        TObjLoteRPS& lote = Lotes().Lote(i);
        // Each batch is committed on its own: if the second of three fails, the first stays stored
        // and the third is not built.
        try {
            const QString arquivo = QDir(FDiretorioXSDNFSe())
                                        .filePath(QStringLiteral("temp_envio_loterps_") + lote.NumeroLote() + ".xml");
            // The guard remembers a single path, so the previous batch's file has to go before its
            // path is replaced.
            if (!fim.Arquivo.isEmpty())
                PApagaArquivo(fim.Arquivo);
            fim.Arquivo = arquivo;
            QDir().mkpath(QFileInfo(arquivo).absolutePath());
            for (int r = 0; r < lote.Count(); ++r)
                progresso->mensagem(QStringLiteral("Gravando o XML para o RPS ") + lote.RPS(r).IdInfRps());
            PGravaArquivoTexto(arquivo, Documento(lote));
            // Placed between building and storing: errors in the document still come up first, and
            // no row has been written yet.
            if (!Previa && !ComEnvio)
                registroDetalhe::naoImplementada();
            if (!Previa) {
                progresso->mensagem(QStringLiteral("Gravando os dados do Lote ") + lote.NumeroLote());
                // Needs the finished file, because the stored request is read from it.
                GravaLinhasDoLote(lote, arquivo);
            }
            algum = true;
        } catch (const std::exception& e) {
            const QString motivo = MensagemDe(e);
            GetLogNFSe()->Erro(this, QStringLiteral("FGerarValidarXmlNfse: ") + motivo);
            throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + motivo);
        }
    }
    return algum;
}

bool TClassGeraXMLNFSe::NFSeCancelavel(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF) const
{
    const QString status = TLoteNfseDao(Conexao).StatusDaNFSe(CodEmpresa, NumeroNFSe, NumNF, SerieNF);
    return status == QLatin1String("4") || status == QLatin1String("5");
}

bool TClassGeraXMLNFSe::FLoteProcessado(int Lote) const
{
    int total = 0;
    int emitidos = 0;
    TLoteNfseDao(Conexao).ContaEmitidos(CodEmpresa, Lote, total, emitidos);
    // A batch without rows would give 0 of 0, which must not pass as processed. With three rows,
    // two issued answers false and three issued answers true.
    return total > 0 && emitidos == total;
}

void TClassGeraXMLNFSe::GravaLinhasDoLote(TObjLoteRPS& Lote, const QString& ArquivoAssinado)
{
    PIniciaTransacao(Conexao, 1);
    try {
        GravaLoteNFSe(Lote);
        GravaComplNFSe(Lote, ArquivoAssinado);
    } catch (...) {
        // Catching everything makes the rollback run for any exception type, and the bare rethrow
        // keeps the original type and message.
        PCancelaTransacao(Conexao, 1);
        throw;
    }
    PConfirmaTransacao(Conexao, 1);
}

QString TClassGeraXMLNFSe::ProtocoloDoLote(int Lote) const
{
    const std::optional<QString> protocolo = TComplnfseDao(Conexao).Protocolo(CodEmpresa, Lote);
    // Only a missing value is an error; a protocol that is present but empty is returned as it is.
    if (!protocolo)
        throw Exception(QStringLiteral("Lote não encontrado!"));
    return *protocolo;
}

// With Ativo false the constructor, the messages and the destructor all do nothing, so a preview
// can run the same code as a real issue without a window.
TClassGeraXMLNFSe::ProgressoGeracao::ProgressoGeracao(bool Ativo) : ativo(Ativo)
{
    if (ativo)
        PMostraProgressoNFSE();
}

TClassGeraXMLNFSe::ProgressoGeracao::~ProgressoGeracao()
{
    if (ativo)
        PFechaProgressoNFSE();
}

void TClassGeraXMLNFSe::ProgressoGeracao::mensagem(const QString& Texto) const
{
    if (ativo)
        PMensagemProgressoNFSE(Texto);
}

namespace {

// A batch's failure after its RPS were asked for one by one: the batch stays
// as those answers left it.
class EFalhaLoteConsultado : public Exception {
public:
    using Exception::Exception;
};

}  // namespace

void TClassGeraXMLNFSe::EmiteLotes(const std::function<void(TObjLoteRPS& Lote, int Numero)>& Envia, bool ComG2KA)
{
    const ProgressoGeracao progresso(true);
    // Evaluated anew at each use. When ComG2KA is false the settings are not queried at all.
    const auto g2ka = [&] { return ComG2KA && IntegracaoG2KA(); };
    try {
        // All requests are generated before the first send. A failure here is outside the inner
        // try, so no batch is marked as removed for it.
        FGerarValidarXmlNfse(false);
        for (int i = 0; i < Lotes().Count(); ++i) {
            TObjLoteRPS& lote = Lotes().Lote(i);
            try {
                if (g2ka()) {
                    // G2KA issues each RPS from its own file.
                    for (int r = 0; r < lote.Count(); ++r)
                        ProcessaIntegracaoG2KA(lote.RPS(r));
                    // The batch is done once its RPS were handed over one by one; Envia must not
                    // send it a second time.
                    continue;
                }
                Envia(lote, lote.NumeroLote().toInt());
            } catch (const std::exception& e) {
                const QString motivo = MensagemDe(e);
                // The type has to be checked on the caught reference, before the rethrow below
                // turns the failure into a plain Exception.
                const bool consultado = dynamic_cast<const EFalhaLoteConsultado*>(&e) != nullptr;
                // Two kinds of failure keep the batch: one whose RPS were already consulted, and
                // the rate mismatch, recognised by its wording. Changing that text where it is
                // raised would make such batches be removed.
                if (!consultado && !motivo.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade")))
                    ExcluiLoteRPS(lote);
                // This leaves the loop, so the batches after the failed one are not sent.
                throw Exception(motivo);
            }
        }
    } catch (const std::exception& e) {
        if (g2ka())
            throw;
        throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + MensagemDe(e));
    }
}

// Returning normally means the failure was resolved and EmiteLotes moves on to the next batch. The
// two other outcomes throw EFalhaLoteConsultado, which is how EmiteLotes knows not to remove the
// batch. That type is local to this source file, so senders defined elsewhere can raise it only by
// going through here.
void TClassGeraXMLNFSe::ReconsultaAposFalha(const QString& Motivo, const std::function<bool()>& Reconsulta)
{
    bool consultou = false;
    try {
        consultou = Reconsulta();
    } catch (const std::exception& e) {
        throw EFalhaLoteConsultado(Motivo + QLatin1Char('\r') + MensagemDe(e));
    }
    // Kept outside the try, since its own catch would otherwise take this exception and append the
    // reason twice.
    if (!consultou)
        throw EFalhaLoteConsultado(Motivo);
}

void TClassGeraXMLNFSe::AvisaConsultaPosterior(const QString& Lote, const QString& Rotulo)
{
    TMessageUtil::MostrarInformacao(QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro "
                                                   "de alguns minutos, consulte o lote ")
                                        + Lote + QStringLiteral(", através da opção ") + Rotulo + QLatin1Char('.'),
                                    nullptr, QStringLiteral("Informação"));
}

std::unique_ptr<TClassGeraXMLNFSe::ProgressoGeracao> TClassGeraXMLNFSe::PreparaLotes(bool Previa)
{
    // Loading and validation come before the numbering, so a refused run draws no batch or RPS
    // numbers, and its error is raised before any progress window opens.
    PAbreDadosBasicos();
    PValidaLotesRPS();
    // Held by pointer so that the window passes to the caller as one object. A copy would have its
    // own destructor and close the window a second time.
    auto progresso = std::make_unique<ProgressoGeracao>(!Previa);
    progresso->mensagem(QStringLiteral("Gerando IDs para os Lotes de RPS"));
    GeraIdsLotes(Previa);
    progresso->mensagem(QStringLiteral("Gerando Cabeçalho"));
    return progresso;
}

// Uses the Cnpj and InscricaoMunicipal members, so PAbreDadosBasicos has to run first, as
// ConsultaABRASF does. The writer escapes the values, so a protocol containing "&" comes out as
// "&amp;".
QString TClassGeraXMLNFSe::DocumentoConsultaABRASF(const QString& Raiz, const QString& Protocolo) const
{
    static const QString abrasf = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartElement(Raiz);
    w.writeAttribute(QStringLiteral("xmlns"), abrasf);
    w.writeStartElement(QStringLiteral("Prestador"));
    w.writeTextElement(QStringLiteral("Cnpj"), Cnpj);
    w.writeTextElement(QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Protocolo"));
    // The namespace is written as an ordinary attribute, so it appears again on this element
    // although the root already declares it.
    w.writeAttribute(QStringLiteral("xmlns"), abrasf);
    w.writeCharacters(Protocolo);
    w.writeEndElement();
    w.writeEndElement();
    // The writer was not asked for a document header, so the declaration is put in front by hand.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto.trimmed();
}

void TClassGeraXMLNFSe::ConsultaABRASF(int Lote, const QString& Raiz, const QString& Arquivo,
                                       const std::function<void(const QString& Arquivo)>& Transmite)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    struct TApagaConsulta {
        QString arquivo;
        // The guard exists before the file is written, so the request is removed even when writing
        // or sending it throws.
        ~TApagaConsulta() { PApagaArquivo(arquivo); }
    } fim{QDir(FDiretorioXSDNFSe()).filePath(Arquivo)};
    // Looked up before anything is written, so an unknown batch ends here without a request or a
    // transmission.
    const QString protocolo = ProtocoloDoLote(Lote);
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    QDir().mkpath(FDiretorioXSDNFSe());
    PGravaArquivoTexto(fim.arquivo, DocumentoConsultaABRASF(Raiz, protocolo));
    // Transmite must be finished with the file when it returns, because the file is deleted as
    // soon as this method ends.
    Transmite(fim.arquivo);
}
