// The consultation of one RPS at the city hall, which the per-branch

#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfse/engine/common/consultas_nfse.h"

#include "core/texto/conversao_texto.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
// installation runs after an issue for the RPS whose batch rows got no
// NFS-e, and when a batch consultation found no communication with the city.

#include "nfse/engine/generator/gera_xml_nfse.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/processos/executa_processo.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/binding/carregar_nfse.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/processing/processa_nfse_bh.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfse/engine/transmission/transmite_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// The sender name under which the functions and methods below write to the NFS-e log.
const char* const kRemetenteConsulta = "TClassGeraXMLNFSe";

// Escapes the characters that would break the markup, so "A & B" is written as "A &amp; B". The
// consultation request is joined as plain text, without an XML writer, and depends on this.
QString xmlTexto(const QString& Valor) { return Valor.toHtmlEscaped(); }

// Nome goes into the tags unescaped and must be a valid element name; only Valor is escaped.
QString elementoConsulta(const char* Nome, const QString& Valor)
{
    const QString nome = QString::fromLatin1(Nome);
    return QLatin1Char('<') + nome + QLatin1Char('>') + xmlTexto(Valor) + QStringLiteral("</") + nome
           + QLatin1Char('>');
}

// The value of the batch number; 0 when it is not a number.
int loteNumerico(const QString& Lote)
{
    // " 42 " gives 42, while "" and "12a" give 0. Callers get no error for a bad number: they go
    // on to query batch 0.
    bool ok = false;
    const int n = Lote.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Whether the element has a child element of that name (asked without
// reading it, which would add it).
bool temFilho(const xmlbind::TXMLNode& No, const QString& Nome)
{
    // Looks at direct children only and compares the name without its namespace prefix.
    for (const auto& filho : No.ChildNodes())
        if (filho && filho->LocalName() == Nome)
            return true;
    return false;
}

// "yyyy-mm-dd..." as a date.
QDate dataConsulta(const QString& Texto) { return QDate::fromString(Texto.left(10), QStringLiteral("yyyy-MM-dd")); }

// The NFS-e of the answer as the order and invoice writer takes it, under
// the RPS key as its batch row keeps it.
TNFSeDocumento documentoDaConsulta(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, const TObjRPS& RPS)
{
    // Expects an answer already known to hold a CompNfse, which ProcessaRetornoConsulta tests
    // first. The RPS number, series and type come from the RPS asked for and not from the answer,
    // so that the rows written later match the batch row.
    const auto inf = Comp.Get_Nfse()->Get_InfNfse();
    const auto declaracao = inf->Get_DeclaracaoPrestacaoServico()->Get_InfDeclaracaoPrestacaoServico();
    const auto servico = declaracao->Get_Servico();
    const auto valores = servico->Get_Valores();
    TNFSeDocumento n;
    n.NumeroRps = RPS.GetNumeroRPS();
    n.SerieRps = RPS.GetSerieRPS();
    n.TipoRps = RPS.GetTipoRPS();
    n.Data = dataConsulta(inf->Get_DataEmissao());
    n.DataRps = dataConsulta(declaracao->Get_Rps()->Get_DataEmissao());
    n.ValorServicos = valores->Get_ValorServicos();
    n.ValorLiquido = inf->Get_ValoresNfse()->Get_ValorLiquidoNfse();
    // A blank net value stops the import here, before an order or invoice is written for it.
    if (n.ValorLiquido.trimmed().isEmpty())
        throw EConvertError(QStringLiteral("'' is not a valid floating point value"));
    n.ValorIr = valores->Get_ValorIr();
    n.ValorPis = valores->Get_ValorPis();
    n.ValorCofins = valores->Get_ValorCofins();
    n.ValorCsll = valores->Get_ValorCsll();
    n.IssRetido = servico->Get_IssRetido();
    n.Discriminacao = servico->Get_Discriminacao();
    n.OutrasInformacoes = inf->Get_OutrasInformacoes();
    return n;
}

// The cause goes to the log and the caller gets a short general message. The exception also makes
// ProcessaRetornoConsulta roll back its transaction.
void AtualizaNFSAIDC(const QString& NumeroNFSe, const TObjRPS& RPS, TSQLConnection* Conexao,
                     const QString& CodEmpresa)
{
    try {
        TNfsaidcDao(Conexao).GravaNumeroNFSeConsultado(CodEmpresa, RPS.NumNF, RPS.SerieNF, NumeroNFSe);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(kRemetenteConsulta, QStringLiteral("AtualizaNFSAIDC: ") + MensagemDe(e));
        throw Exception(QStringLiteral("Erro ao atualizar a nfsaidc!"));
    }
}

// No company condition: batch numbers come from one generator for all
// branches.
void AtualizaLOTENFSE(const QString& NumeroNFSe, const QString& CodigoVerificacao, const TObjRPS& RPS,
                      const QString& Lote, TSQLConnection* Conexao)
{
    // The row is found by RPS number, type, series and batch. The last value stored depends on the
    // answer: 1 when the city gave no NFS-e number, 5 when it gave one.
    try {
        TLoteNfseDao(Conexao).GravaNFSeConsultada(RPS.GetNumeroRPS(), RPS.GetTipoRPS(), RPS.GetSerieRPS(),
                                                  loteNumerico(Lote), NumeroNFSe, CodigoVerificacao,
                                                  NumeroNFSe.isEmpty() ? 1 : 5);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(kRemetenteConsulta, QStringLiteral("AtualizaLOTENFSE: ") + MensagemDe(e));
        throw Exception(QStringLiteral("Erro ao atualizar a lotenfse!"));
    }
}

// The invoice number and series of the RPS's batch row (not removed).
void notaDoRPS(TSQLConnection* Conexao, const QString& CodEmpresa, TObjRPS& RPS, int Lote)
{
    // NumNF and SerieNF of the RPS are passed as the fields to fill; the other arguments are the
    // search key.
    TLoteNfseDao(Conexao).NotaDoRpsNoLote(CodEmpresa, Lote, RPS.GetNumeroRPS(), RPS.GetSerieRPS(), RPS.GetTipoRPS(),
                                          RPS.NumNF, RPS.SerieNF);
}

}  // namespace

// Writes the request that the signer reads. The values pass through elementoConsulta, so a
// password containing "<" or "&" still yields well-formed XML.
void TClassGeraXMLNFSe::GravaConsultaNfseRps(const QString& Arquivo, int Prefeitura, const TObjRPS& RPS,
                                             const QString& Cnpj, const QString& InscricaoMunicipal,
                                             const QString& Senha, const QString& FraseSecreta)
{
    QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseRpsEnvio xmlns=\"")
                    + QString::fromLatin1(nfse::NamespaceABRASF) + QStringLiteral("\"><IdentificacaoRps>")
                    + elementoConsulta("Numero", RPS.GetNumeroRPS()) + elementoConsulta("Serie", RPS.GetSerieRPS())
                    + elementoConsulta("Tipo", RPS.GetTipoRPS())
                    + QStringLiteral("</IdentificacaoRps><Prestador><CpfCnpj>") + elementoConsulta("Cnpj", Cnpj)
                    + QStringLiteral("</CpfCnpj>") + elementoConsulta("InscricaoMunicipal", InscricaoMunicipal);
    // City hall 5 gets the request without password and phrase; for the others both elements are
    // written, even when empty.
    if (Prefeitura != 5)
        texto += elementoConsulta("Senha", Senha) + elementoConsulta("FraseSecreta", FraseSecreta);
    texto += QStringLiteral("</Prestador></ConsultarNfseRpsEnvio>");
    QDir().mkpath(QFileInfo(Arquivo).absolutePath());
    // The request carries the branch's ISS password and phrase: the file is
    // made readable by its owner only before anything is written to it.
    {
        QFile arquivo(Arquivo);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, arquivo.errorString()));
    }
    // The block above has closed its handle, so the text goes by path into the file that already
    // exists with its narrowed permissions.
    PGravaArquivoTexto(Arquivo, texto);
}

// Runs the signer and waits for it. The command must name the program by its path: the check below
// looks at a file and does not search the system path.
void TClassGeraXMLNFSe::ExecutaConsulta(const QString& Comando, const QString& ArquivoResposta, bool A3)
{
    // A signer still running here would be a run of ours, which the runner
    // ends at its time limit: no process of anyone else is ended.
    const QString programa = QProcess::splitCommand(Comando).value(0);
    if (!QFileInfo(programa).isExecutable())
        throw Exception(QStringLiteral("Não foi possível executar o assinador da NFS-e: ") + programa);
    // The response name depends only on the RPS number, so an earlier consultation of the same RPS
    // may have left a file there. Without this removal the old answer could be read as the new
    // one.
    PApagaArquivo(ArquivoResposta);
    QString saida;
    QString erro;
    FExecutaProcesso(Comando, saida, erro, 3600000, A3, QStringLiteral("N"), QString());
    PGravaRetornoTexto(ArquivoResposta, Comando + QStringLiteral("\r\n") + saida.trimmed());
}

// Waits up to 201 times and gives up silently. It also returns early on a fatal error reported for
// that response, so a return does not mean that the file exists: the caller has to test for it.
void TClassGeraXMLNFSe::AguardaArquivoRetorno(const QString& ArquivoResposta)
{
    for (int tentativa = 0; tentativa < 201; ++tentativa) {
        PAguardaNFSe(300);
        if (QFile::exists(ArquivoResposta) || !FErroFatal(ArquivoResposta).isEmpty())
            return;
    }
}

// Resets the batch row of an RPS whose consultation brought no response file. A row that already
// has an NFS-e number is left alone, and so is an RPS without a row.
void TClassGeraXMLNFSe::ReiniciaStatusRPS(const TObjRPS& RPS, TSQLConnection* Conexao, const QString& Lote)
{
    GetLogNFSe()->Debug(kRemetenteConsulta, QStringLiteral("Inicia ReiniciaStatusRPS. Lote:") + Lote);
    try {
        TLoteNfseDao dao(Conexao);
        const std::optional<QString> numero =
            dao.NumeroNFSeDoRps(RPS.GetNumeroRPS(), RPS.GetTipoRPS(), RPS.GetSerieRPS(), loteNumerico(Lote));
        // Three cases: no row gives no value and nothing happens, a blank number leads to the
        // reset, and a filled number blocks it.
        const bool reinicia = numero && numero->trimmed().isEmpty();
        if (reinicia) {
            PIniciaTransacao(Conexao, 1);
            dao.ReiniciaStatusRps(RPS.GetNumeroRPS(), RPS.GetTipoRPS(), RPS.GetSerieRPS(), loteNumerico(Lote));
            PConfirmaTransacao(Conexao, 1);
        }
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        GetLogNFSe()->Erro(kRemetenteConsulta,
                           QStringLiteral("ReiniciaStatusRPS. Lote:") + Lote + QStringLiteral(" ") + MensagemDe(e));
        throw Exception(QStringLiteral("Erro ao atualizar o status do lotenfse!"));
    }
    GetLogNFSe()->Debug(kRemetenteConsulta, QStringLiteral("Finaliza ReiniciaStatusRPS. Lote:") + Lote);
}

// Returns true only when an NFS-e was found and its data committed. It returns false when no
// response file came, after resetting the row, and when the answer holds no CompNfse, in which
// case nothing is changed. Load and database failures leave as exceptions. RPS is changed on the
// way: it receives the number of an invoice made here.
bool TClassGeraXMLNFSe::ProcessaRetornoConsulta(const QString& ArquivoResposta, const QString& Lote,
                                                TSQLConnection* Conexao, TObjRPS& RPS, const QString& CodEmpresa)
{
    AguardaArquivoRetorno(ArquivoResposta);
    if (!QFile::exists(ArquivoResposta)) {
        ReiniciaStatusRPS(RPS, Conexao, Lote);
        return false;
    }
    std::shared_ptr<nfse::nfsexsdNL::TXMLConsultarNfseRpsResposta> resposta;
    try {
        resposta = nfse::nfsexsdNL::LoadConsultarNfseRpsResposta(ArquivoResposta);
    } catch (const std::exception& e) {
        QString texto = MensagemDe(e);
        // A loader message may carry a "%s" placeholder, which is replaced by the name of the file
        // that failed.
        throw Exception(texto.replace(QStringLiteral("%s"), QStringLiteral("da consulta ") + ArquivoResposta));
    }
    if (!temFilho(*resposta, QStringLiteral("CompNfse")))
        return false;
    const auto comp = resposta->Get_CompNfse();
    const auto inf = comp->Get_Nfse()->Get_InfNfse();
    const QString numeroNFSe = inf->Get_Numero().trimmed();
    const QString codigo = inf->Get_CodigoVerificacao().trimmed();
    const int lote = loteNumerico(Lote);
    TClassProcessaNFSeBH processador(Conexao, CodEmpresa);
    // One transaction for the answer: the order and invoice of an RPS
    // without one, then the numbers.
    PIniciaTransacao(Conexao, 1);
    try {
        // Only an RPS without an invoice gets an order and an invoice from the city's data; one
        // that has them goes straight to the number updates. This is what keeps a repeated
        // consultation from creating the invoice again.
        if (RPS.NumNF.trimmed().isEmpty()) {
            const std::vector<TNFSeDocumento> notas{documentoDaConsulta(*comp, RPS)};
            TGravacaoNFSeDocumento opcoes;
            opcoes.Lote = lote;
            opcoes.ConsultaPorRps = true;
            try {
                processador.PGravaPedidoNFSe(notas, opcoes);
                processador.PGravaNotaNFSe(notas, opcoes);
            } catch (const std::exception& e) {
                GetLogNFSe()->Erro(kRemetenteConsulta, QStringLiteral("PGeraNfSaidQVD: ") + MensagemDe(e));
                throw Exception(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
            }
            // The invoice just made receives the NFS-e number.
            notaDoRPS(Conexao, CodEmpresa, RPS, lote);
        }
        // The invoice is looked up under the logged branch.
        AtualizaNFSAIDC(numeroNFSe, RPS, Conexao, sessaoAtual::codigoFilial());
        // The batch row is located by the RPS key, so it is updated even when the invoice number
        // is still blank.
        AtualizaLOTENFSE(numeroNFSe, codigo, RPS, Lote, Conexao);
        // Synchronisation needs both an NFS-e number and an invoice to refer to. It runs inside
        // the transaction, before the commit.
        if (!numeroNFSe.isEmpty() && !RPS.NumNF.trimmed().isEmpty())
            processador.DisponibilizaSincronizacao(0, CodEmpresa, RPS.SerieNF, RPS.NumNF);
        PConfirmaTransacao(Conexao, 1);
    } catch (...) {
        // Undoes the whole answer, a just created order and invoice included, so that no invoice
        // remains without its numbers. The exception goes on unchanged.
        PCancelaTransacao(Conexao, 1);
        throw;
    }
    return true;
}

// Resultado ends as "Concluído.", "Erro." or the message of the A3 certificate; if an exception is
// thrown it stays empty. FReconsultaRPS compares against the exact text "Erro.", so the two must
// change together.
void TClassGeraXMLNFSe::FProcessarConsulta(TSQLConnection* Conexao, TObjRPS& RPS, QString& Resultado,
                                           const QString& Lote, const QString& CodEmpresa)
{
    Resultado.clear();
    GetLogNFSe()->Debug(kRemetenteConsulta,
                        QStringLiteral("FProcessarConsulta: Empresa:") + CodEmpresa + QStringLiteral(" Lote:") + Lote);
    // The destructor closes the progress window on each way out, the early return and exceptions
    // included.
    struct Progresso {
        Progresso()
        {
            PMostraProgressoNFSE();
            PMensagemProgressoNFSE(QStringLiteral("Consultando nota na prefeitura."));
        }
        ~Progresso() { PFechaProgressoNFSE(); }
    } progresso;

    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    const QString ambiente = parametros ? parametros->GetTipoambiente().trimmed() : QString();
    // Environment "1" takes the production address and "2" the test one. Any other value, or a
    // branch without parameters, leaves the address empty and the run continues with it.
    const QString url = !parametros                        ? QString()
                        : ambiente == QLatin1String("1") ? parametros->GetUrlwsproducao()
                        : ambiente == QLatin1String("2") ? parametros->GetUrlwshomologacao()
                                                         : QString();
    const bool a3 = FCertificadoA3NFSe(CodEmpresa);

    QString cnpj;
    QString inscricao;
    QString senha;
    QString frase;
    TConsultasNFSe::DadosIssDigital(Conexao, CodEmpresa, cnpj, inscricao, senha, frase);
    const int prefeitura = TParanfseDao(Conexao).RetornaIdPrefeitura(CodEmpresa);

    // The transmitter's creation rewrites the signer's settings.
    TClassTransmiteNFSe transmissor(Conexao, CodEmpresa);
    transmissor.GravaIniAssinador();
    // The name carries the moment of the request: 5 March 2024 at 14:07:09 gives
    // Consulta050324140709.xml.
    const QString pedido = transmissor.DiretorioXmlNFSe() + QStringLiteral("Consulta")
                           + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss")) + QStringLiteral(".xml");
    // The request holds the branch's credentials: it lives only for the
    // signer's run, whatever its end.
    struct ApagaPedido {
        const QString& arquivo;
        ~ApagaPedido() { QFile::remove(arquivo); }
    } apagaPedido{pedido};
    GravaConsultaNfseRps(pedido, prefeitura, RPS, cnpj, inscricao, senha, frase);

    // The path is made absolute because it is handed to another process.
    const QString pasta = QDir(FDiretorioXSDNFSe()).absolutePath() + QLatin1Char('/');
    const QString resposta = pasta + QStringLiteral("temp_resposta_cons_") + RPS.GetNumeroRPS() + QStringLiteral(".xml");
    const QString comando = FComandoAssinadorNFSe(QStringLiteral("consultasituacaoNFSE_NL"),
                                                  {url, pasta + QStringLiteral("cabecalho_envio.xml"), pedido, resposta});
    ExecutaConsulta(comando, resposta, a3);

    // Checked before the response is parsed: a certificate message reaches the user as it is,
    // without the wait for a file and without the status reset in ProcessaRetornoConsulta.
    const QString mensagemA3 =
        TTrataRetornoCertificadoA3(Conexao, resposta, sessaoAtual::codigoFilial()).RetornaMensagem();
    if (!mensagemA3.isEmpty()) {
        Resultado = mensagemA3;
        return;
    }
    Resultado = ProcessaRetornoConsulta(resposta, Lote, Conexao, RPS, CodEmpresa) ? QStringLiteral("Concluído.")
                                                                                 : QStringLiteral("Erro.");
}

// Gives the class's other code access to the local lookup, using the branch and connection of this
// object.
void TClassGeraXMLNFSe::PCarregaNotaRPS(TObjRPS& RPS, int Lote) const { notaDoRPS(Conexao, CodEmpresa, RPS, Lote); }

// True only if each RPS of the batch has its NFS-e; the first one without it ends the search. An
// empty batch gives true.
bool TClassGeraXMLNFSe::FLoteTemNFSe(const TObjLoteRPS& Lote) const
{
    for (int i = 0; i < Lote.Count(); ++i) {
        const TObjRPS& rps = Lote.RPS(i);
        const bool tem = TLoteNfseDao(Conexao).RpsComNFSe(CodEmpresa, rps.GetNumeroRPS(), rps.GetSerieRPS(), rps.CodCliente);
        if (!tem)
            return false;
    }
    return true;
}

bool TClassGeraXMLNFSe::FLoteTemErroE10(int Lote) const
{
    // A plain text search in the error list stored for the batch, so the code is found wherever it
    // stands in the list.
    return RetornaCampoComplNFSe(Lote, QStringLiteral("LISTAERROS")).contains(QStringLiteral("E10"));
}

// Runs three full rounds over the batch, with no early end: two RPS make six consultations. One
// "Erro." in any round is enough for a false result, and an exception from a consultation ends the
// rounds.
bool TClassGeraXMLNFSe::FReconsultaRPS(TObjLoteRPS& Lote)
{
    const int numero = Lote.NumeroLote().toInt();
    bool consultou = true;
    for (int rodada = 0; rodada < 3; ++rodada)
        for (int i = 0; i < Lote.Count(); ++i) {
            TObjRPS& rps = Lote.RPS(i);
            // Reloaded before each consultation, because an earlier round may have created the
            // invoice. With NumNF filled, ProcessaRetornoConsulta only updates the numbers.
            PCarregaNotaRPS(rps, numero);
            QString resultado;
            FProcessarConsulta(Conexao, rps, resultado, Lote.NumeroLote(), sessaoAtual::codigoFilial());
            if (resultado == QLatin1String("Erro."))
                consultou = false;
        }
    return consultou;
}
