/*
 * Sends the electronic documents of a billing run and undoes the run when the sending fails.
 * FTransmiteDocumentosEletronicos leads: the product note goes first through FEnviaNFe, then the
 * service notes through FTransmiteNFSe, which has PPreencheRPS fill one RPS for each, and the
 * result is shown last. Failures that call for undoing end in cancelaDocumentos, which goes
 * through all notes in docs_. FEnviaNFe leaves two flags behind: UsoDenegado holds back the
 * service notes, and EstadoEspecialNFe holds back the protocol message and the DANFE, so printing
 * belongs after sending.
 */
#include "invoicing/several_orders/transmissao_nf_var_ped.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/consultas_tributarias.h"

#include <memory>

namespace {

QString moedaRpsNfVarPed(double Valor)
{
    return formatoBR::numero(Valor, 2);
}

}  // namespace

// AposCancelar may be empty. It is called once for each undoing of the run, after the last note,
// not once for each note.
TTransmissaoNfVarPed::TTransmissaoNfVarPed(TSQLConnection* Conexao, TDocumentosEletronicosNfVarPed& Documentos,
                                           std::function<void()> AposCancelar)
    : conexao_(Conexao), docs_(Documentos), aposCancelar_(std::move(AposCancelar))
{
}

QString TTransmissaoNfVarPed::MotivoCancelamentoAutomatico()
{
    return QStringLiteral("Cancelamento automatico devido a erro na transmissao da nota fiscal de servico eletronica.");
}

// FEnviaNFe either returns true or throws, so a false result comes from the service notes, after
// the user has been told and the run undone. Failures of the product note reach the caller as
// exceptions.
bool TTransmissaoNfVarPed::FTransmiteDocumentosEletronicos()
{
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !FEnviaNFe())
        return false;
    // After a denial the whole run has already been cancelled, service notes included, so they
    // must not be sent.
    if (!UsoDenegado && docs_.UsaNFSe && docs_.GerouServico && !docs_.ServicoEmPapel && !FTransmiteNFSe())
        return false;
    PExibeResultadoEnvio();
    return true;
}

// The service answers with a text, and the text alone decides. Empty means sent; the contingency
// answer also counts as success. A denial undoes the run but still returns true; anything else
// ends in an exception.
bool TTransmissaoNfVarPed::FEnviaNFe()
{
    // Cleared on each sending, so a denial in an earlier attempt does not hold back the service
    // notes of this one.
    UsoDenegado = false;
    TEnvioNFe envio;
    envio.NumNF = docs_.NumNFProdutos;
    envio.Serie = docs_.SerieProdutos;
    envio.Opcao = 1;
    const QString erro = Registro<IEnvioNFe>::exigido().EnviaNFe(envio);
    // The comparison needs exactly this spelling of the answer; with another one the run would be
    // cancelled as an ordinary error.
    EstadoEspecialNFe = erro == QLatin1String("Contigencia");
    if (erro.isEmpty() || EstadoEspecialNFe)
        return true;
    // Thrown before any cancelling, so the notes of the run stay as they are.
    if (erro == QLatin1String("Chave"))
        throw Exception(erro);
    // Only the first 12 characters, the length of "Uso Denegado", are compared, so an answer that
    // goes on with a reason is still recognised.
    if (erro.left(12) == QLatin1String("Uso Denegado")) {
        PCancelaFaturamentoDenegado();
        UsoDenegado = true;
        return true;
    }
    // The run is undone before the exception leaves, as the caller does no cancelling of its own.
    // The answer "Inconsistencia" is the one that passes false, which ends up in OpcaoNota.
    PCancelaFaturamentoAutomatico(erro != QLatin1String("Inconsistencia"));
    throw Exception(erro);
}

// Gathers the RPS from the branch, the customer and the saved note, which Numero and Serie pick
// out. A missing branch or customer yields empty texts instead of an error; a missing note leaves
// amounts, items and description unset.
void TTransmissaoNfVarPed::PPreencheRPS(TObjRPS& RPS, const QString& CodCliente, const QString& Serie,
                                        const QString& Numero)
{
    RPS.CodCliente = CodCliente;
    RPS.SetNumeroRPS(Numero);
    RPS.SetSerieRPS(Serie);
    RPS.SetDataEmissao(TObjRPS::FormataDataEmissaoTexto(docs_.DataMovimento));
    RPS.SetStatusRPS(QStringLiteral("1"));

    // The branch: the place of service and the provider.
    TSQLQuery filial(conexao_);
    filial.SQL() << QStringLiteral(
        "SELECT F.*, C.CODMUNICIPIO AS MUNICIPIOFILIAL, C.CODSIAFI AS SIAFIFILIAL, C.CIDADE AS CIDADEFILIAL "
        "FROM FILIAIS F LEFT JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE WHERE F.CODEMPRESA = :PCODEMPRESA");
    filial.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(docs_.CodEmpresa);
    filial.Open();
    // Reads a branch column as text, or gives an empty text when the branch has no row. It holds
    // the query by reference and so follows its current row.
    const auto daFilial = [&filial](const char* Campo) {
        return filial.Eof() ? QString() : filial.FieldByName(QLatin1String(Campo)).AsString();
    };
    RPS.SetCodigoMunicipioServico(daFilial("MUNICIPIOFILIAL"));
    RPS.SetCodigoSIAFIFilial(daFilial("SIAFIFILIAL"));
    RPS.SetNomeMunicipioFilial(daFilial("CIDADEFILIAL"));

    TSQLQuery cliente(conexao_);
    // TEMCOMPCLIE is the key of the left-joined COMPCLIE. It is filled only when that row exists,
    // which tells a missing row from one whose address columns are blank.
    cliente.SQL() << QStringLiteral(
        "SELECT L.*, X.ENDERECONFE, X.NUMERONFE, X.COMPLEMENTONFE, X.CODCLIENTE AS TEMCOMPCLIE, "
        "C.CODMUNICIPIO AS MUNICIPIOCLIENTE, C.CODSIAFI AS SIAFICLIENTE, C.CIDADE AS CIDADECLIENTE FROM CLIENTE L "
        "LEFT JOIN COMPCLIE X ON X.CODCLIENTE = L.CODCLIENTE LEFT JOIN CIDADES C ON C.CODCIDADE = L.CODCIDADE "
        "WHERE L.CODCLIENTE = :PCODCLIENTE");
    cliente.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    cliente.Open();
    const auto doCliente = [&cliente](const char* Campo) {
        return cliente.Eof() ? QString() : cliente.FieldByName(QLatin1String(Campo)).AsString();
    };
    const std::unique_ptr<TParanfse> paranfse = TParanfseDao(conexao_).Busca(docs_.CodEmpresa);

    TSQLQuery q(conexao_);
    // The free description, CNAE and CFPS come from subselects limited to one row, so a product
    // that appears twice in an order does not double the note's items. The CNAE and CFPS skip
    // cancelled order items. ID_ITEM fixes the order of the items and thereby which one is first.
    q.SQL() << QStringLiteral(
        "SELECT C.TOTALNF, C.IRRF, C.VALORISSRETIDO, C.VLRRETPISCOFINS, C.TOTALISS, C.VALORCREDITOISS, C.BASEISS, "
        "C.INSSRETIDO, I.CODPROD, I.ALIQISS, I.QUANTIDADE, I.TOTALRATEADO, I.PRECOUNIT, I.TOTDESCITEM, "
        "I.UNIDADESAIDA, P.DESCRICAO, "
        "(SELECT FIRST 1 D.DESCLIVRE FROM PRDNCAD D WHERE D.CODEMPRESA = I.CODEMPRESA AND D.TIPOPEDIDO = "
        "I.TIPOPEDIDO AND D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD) AS DESCLIVRE, "
        "(SELECT FIRST 1 O.CODCNAE FROM PEDIDOI O WHERE O.CODEMPRESA = I.CODEMPRESA AND O.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND O.CODPEDIDO = I.CODPEDIDO AND O.CODPROD = I.CODPROD AND COALESCE(O.CANCELADO, 'N') IN ('N', '')) "
        "AS CODCNAE, "
        "(SELECT FIRST 1 O.CODCFPS FROM PEDIDOI O WHERE O.CODEMPRESA = I.CODEMPRESA AND O.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND O.CODPEDIDO = I.CODPEDIDO AND O.CODPROD = I.CODPROD AND COALESCE(O.CANCELADO, 'N') IN ('N', '')) "
        "AS CODCFPS "
        "FROM NFSAIDC C JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF "
        "AND I.SERIE = C.SERIE LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE ORDER BY I.ID_ITEM");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(docs_.CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    // The cursor is on the first item here. The note's totals repeat on each row, but the ISS
    // rate, the CFPS code and the product for the ISS lookup are those of this first item, so they
    // must be read before the loop moves on.
    if (!q.Eof()) {
        const auto valor = [&](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); };
        // The withheld amounts are added back to the note's total to reach the gross value of the
        // services: 900.00 + 15.00 IRRF + 50.00 ISS + 35.00 PIS/COFINS group = 1000.00.
        const double servicos = valor("TOTALNF") + valor("IRRF") + valor("VALORISSRETIDO") + valor("VLRRETPISCOFINS");
        RPS.SetValorServicos(TObjRPS::FormataValor(servicos));
        RPS.SetValorIr(TObjRPS::FormataValor(valor("IRRF")));
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        // The note keeps these contributions as one sum, so the single amounts are worked out
        // again from the percentages on the gross value: 0.65 on 1000.00 gives 6.50. Unless all
        // the conditions hold, the three fields are left untouched.
        if (valor("VLRRETPISCOFINS") > 0 && doCliente("RETEMPISCONFIS") == QLatin1String("S") &&
            doCliente("OPTANTESIMPLES") != QLatin1String("S") && paratlm) {
            RPS.SetValorPis(TObjRPS::FormataValor(paratlm->GetPercpis() * servicos / 100));
            RPS.SetValorCofins(TObjRPS::FormataValor(paratlm->GetPerccofins() * servicos / 100));
            RPS.SetValorCsll(TObjRPS::FormataValor(paratlm->GetPerccsll() * servicos / 100));
        }
        RPS.SetValorIss(TObjRPS::FormataValor(valor("TOTALISS")));
        RPS.SetValorCredito(TObjRPS::FormataValor(valor("VALORCREDITOISS")));
        RPS.SetBaseCalculo(TObjRPS::FormataValor(valor("BASEISS")));
        RPS.SetAliquota(TObjRPS::FormataAliquota(valor("ALIQISS")));
        RPS.SetValorInss(TObjRPS::FormataValor(valor("INSSRETIDO")));
        // Both sides must agree: the branch has to be set to withhold ISS and the customer has to
        // be one that withholds it. A missing branch row counts as no.
        const bool retido = !filial.Eof() && filial.FieldByName(QStringLiteral("GERARETENCAOISS")).AsInteger() == 1 &&
                            doCliente("RETEMISS") == QLatin1String("S");
        RPS.SetIssRetido(retido ? QStringLiteral("1") : QStringLiteral("2"));
        // The flag goes out in any case, the withheld amount only under one of these two
        // conditions. The second one reads the place of service from the RPS itself, so that must
        // have been set before.
        if (retido && ((paranfse && paranfse->GetPrefeitura() == 4) ||
                       RPS.GetCodigoMunicipioServico() == QLatin1String("2704302")))
            RPS.SetValorIssRetido(TObjRPS::FormataValor(valor("VALORISSRETIDO")));

        TListaServicosNfe iss;
        consultasTributarias::PRetornaDadosISS(conexao_, q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                               docs_.CodEmpresa, QString(), iss);
        RPS.SetItemListaServico(iss.CodigoListaServico);
        RPS.SetCodigoTributacaoMunicipio(iss.CodigoAtividade);
        RPS.SetCodigoCFPS(q.FieldByName(QStringLiteral("CODCFPS")).AsString());

        // Changes only the amount written in the description: with the option on, a gross amount
        // that differs from the apportioned one is shown instead. The RPS items keep the
        // apportioned total either way.
        const bool g2ka = paranfse && paranfse->GetIntegg2ka() == QLatin1String("S");
        QString discriminacao;
        for (; !q.Eof(); q.Next()) {
            const double quantidade = valor("QUANTIDADE");
            const double rateado = FArredondaFormato(2, valor("TOTALRATEADO"));
            // Both amounts are rounded before they are compared, so noise from the multiplication
            // does not count as a difference: 3 * 33.3333 = 99.9999 becomes 100.00 and equals an
            // apportioned 100.00.
            const double bruto = FArredondaFormato(2, valor("PRECOUNIT") * quantidade - valor("TOTDESCITEM"));
            const QString livre = q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
            const QString descricao = livre.isEmpty() ? q.FieldByName(QStringLiteral("DESCRICAO")).AsString() : livre;
            if (!discriminacao.isEmpty())
                discriminacao += QStringLiteral(" /// ");
            // Each piece starts with a blank and holds quantity, description and amount. Two items
            // are parted by " /// ", so two blanks follow the slashes.
            discriminacao += QLatin1Char(' ') + formatoBR::numero(quantidade, 0, false) + QLatin1Char(' ') + descricao +
                             QStringLiteral(" - R$") + moedaRpsNfVarPed(g2ka && bruto != rateado ? bruto : rateado);
            TObjRPSItem item;
            item.Descricao = descricao;
            item.Quantidade = QString::number(quantidade);
            // A zero quantity gives a unit price of zero instead of a division by zero. The unit
            // price is derived from the total and rounded, so 100.00 over 3 units shows 33.33
            // while the item total stays 100.00.
            item.ValorUnitario = moedaRpsNfVarPed(quantidade != 0 ? rateado / quantidade : 0);
            item.ValorTotal = moedaRpsNfVarPed(rateado);
            item.Unidade = q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
            RPS.Itens << item;
            // Set again on each pass, so the last item's code is the one that stays. If that is
            // blank, the branch's code takes its place further down.
            RPS.SetCodigoCNAE(q.FieldByName(QStringLiteral("CODCNAE")).AsString());
        }
        RPS.SetDiscriminacao(discriminacao);
    }

    // The taker: the customer, its address for electronic documents when
    // it has one.
    if (doCliente("PESSOA_FJ") != QLatin1String("F"))
        RPS.SetCNPJTomador(doCliente("CGCCPF"));
    else
        RPS.SetCPFTomador(doCliente("CGCCPF"));
    RPS.SetInscricaoMunicipalTomador(doCliente("INSCMUNICIPAL"));
    RPS.SetRazaoSocialTomador(doCliente("NOME"));
    RPS.SetBairroTomador(doCliente("BAIRRO"));
    RPS.SetUFTomador(doCliente("ESTADO"));
    RPS.SetCEPTomador(doCliente("CEP"));
    // The choice depends on the COMPCLIE row being there, not on its address being filled. Without
    // the row, the street comes from CLIENTE and the number and complement are not set.
    const bool compclie = !doCliente("TEMCOMPCLIE").isEmpty();
    RPS.SetEnderecoTomador(compclie ? doCliente("ENDERECONFE") : doCliente("ENDERECO"));
    if (compclie) {
        RPS.SetNumeroTomador(doCliente("NUMERONFE"));
        RPS.SetComplementoTomador(doCliente("COMPLEMENTONFE"));
    }
    RPS.SetCodigoMunicipioTomador(doCliente("MUNICIPIOCLIENTE"));
    RPS.SetCodigoSIAFICliente(doCliente("SIAFICLIENTE"));
    RPS.SetNomeMunicipioCliente(doCliente("CIDADECLIENTE"));
    RPS.SetTelefoneTomador(doCliente("FONE"));
    RPS.SetFaxTomador(doCliente("FAX"));
    RPS.SetEmailTomador(doCliente("EMAIL"));

    // The provider.
    if (RPS.GetCodigoCNAE().trimmed().isEmpty())
        RPS.SetCodigoCNAE(daFilial("CODCNAE"));
    RPS.SetCNPJPrestador(daFilial("CGC"));
    RPS.SetInscricaoMunicipalPrestador(daFilial("INSCMUNICIPAL"));
    RPS.SetRazaoSocialPrestador(daFilial("RAZAOSOCIAL"));
    RPS.SetSeriePrestador(RPS.GetSerieRPS());
    // Expects a two-digit area code, one separating character and then the number: "31 33334444"
    // gives "31" and, from position 3 on, "33334444".
    RPS.SetDDDPrestador(daFilial("TELEFONE").left(2));
    RPS.SetTelefonePrestador(daFilial("TELEFONE").mid(3, 10));
    RPS.SetEmailPrestador(QString());
    RPS.SetCEPPrestador(TFuncoes::SomenteNumeros(daFilial("CEP")));
    RPS.SetBairroPrestador(daFilial("BAIRRO"));
    RPS.SetCodigoMunicipioPrestador(daFilial("MUNICIPIOFILIAL"));
    RPS.SetComplementoPrestador(daFilial("COMPLEMENTO"));
    RPS.SetEnderecoPrestador(daFilial("ENDERECO"));
    RPS.SetNumeroPrestador(daFilial("NUMERO"));
    RPS.SetUFPrestador(daFilial("ESTADO"));
    // Stays empty when the branch has no NFS-e parameters.
    RPS.SetOptanteSimplesNacional(paranfse ? paranfse->GetOptantesimples() : QString());
}

// All RPS are built first and then processed in a single call, so a note that cannot be built
// stops the run before ProcessarEmissao. An error while building is thrown on; an error while
// processing is shown and returned as false. Both undo the whole run, product notes included.
bool TTransmissaoNfVarPed::FTransmiteNFSe()
{
    std::unique_ptr<IGeradorNFSe> gerador = Registro<IServicosNFSe>::exigido().GeradorNFSe(conexao_, docs_.CodEmpresa);
    try {
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
            // The run's list mixes product and service notes; the series tells them apart.
            if (n.Serie != docs_.SerieServico)
                continue;
            auto rps = std::make_unique<TObjRPS>();
            // The customer is looked up by the first 8 characters of the code only.
            PPreencheRPS(*rps, docs_.CodCliente.left(8), n.Serie, n.Nota);
            gerador->AdicionaRPS(std::move(rps));
        }
    } catch (const std::exception& e) {
        PCancelaFaturamentoAutomatico(true);
        throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + MensagemDe(e));
    }
    try {
        gerador->ProcessarEmissao();
    } catch (const std::exception& e) {
        const QString erro = MensagemDe(e);
        // The ISS rate error is recognised by this piece of its text, accents included. It leads
        // to a dialog and an undoing with false; other errors undo with true and show the message
        // as it came.
        if (!erro.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
            PCancelaFaturamentoAutomatico(true);
            TMessageUtil::MostrarInformacao(erro);
            return false;
        }
        // The rate alert comes first, then the undoing, which runs even when
        // the alert could not be shown.
        try {
            // This check stands inside the try, so an exception raised by it also passes through
            // the undoing.
            if (!Dialogos)
                registroDetalhe::naoImplementada();
            Dialogos->AlertaAliquotaISS();
        } catch (...) {
            // The exception goes on from here, so the call after the block is not reached and the
            // run is undone only once.
            PCancelaFaturamentoAutomatico(false);
            throw;
        }
        PCancelaFaturamentoAutomatico(false);
        return false;
    }
    return true;
}

// Builds a single message from up to two parts, the NF-e protocol and the service notes issued
// without NFS-e, and shows nothing when neither applies.
void TTransmissaoNfVarPed::PExibeResultadoEnvio()
{
    QString mensagem;
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !EstadoEspecialNFe) {
        TSQLQuery q(conexao_);
        // Cancelled notes are filtered out. This matters after a denial, because the method still
        // runs then and must not report a cancelled note as sent.
        q.SQL() << QStringLiteral(
            "SELECT N.PROTOCOLO FROM COMPLNFE N JOIN NFSAIDC C ON C.CODEMPRESA = N.CODEMPRESA AND C.NUMNF = N.NUMNF "
            "AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :PCODEMPRESA AND N.NUMNF = :PNUMNF AND N.SERIE = :PSERIE "
            "AND COALESCE(C.CANCELADO, 'N') <> 'S'");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(docs_.CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(docs_.NumNFProdutos);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(docs_.SerieProdutos);
        q.Open();
        if (!q.Eof())
            mensagem = QStringLiteral("Nota(s) fiscal(is) transmitida(s) com sucesso.\rNF-e ") + docs_.NumNFProdutos +
                       QStringLiteral(" com o protocolo ") + q.FieldByName(QStringLiteral("PROTOCOLO")).AsString() +
                       QStringLiteral(".\r");
    }
    if (docs_.GerouServico && !docs_.UsaNFSe)
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas)
            if (n.Serie == docs_.SerieServico)
                mensagem += QStringLiteral("\rNota fiscal de serviço gerada: ") + n.Nota + QLatin1Char('.');
    if (!mensagem.isEmpty())
        TMessageUtil::MostrarInformacao(mensagem);
}

// A missing row and a blank protocol both count as no protocol.
bool TTransmissaoNfVarPed::FNFeTemProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PROTOCOLO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    return !q.Eof() && !q.FieldByName(QStringLiteral("PROTOCOLO")).AsString().trimmed().isEmpty();
}

// Decides whether the cancelling has to go to SEFAZ as well, which is when the product note
// already holds a protocol. Without a product note the answer stays false.
void TTransmissaoNfVarPed::PCancelaFaturamentoAutomatico(bool NaoInconsistencia)
{
    bool protocolo = false;
    // The answer is overwritten for each product note, so the last one in the list decides for the
    // whole run.
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas)
        if (n.Serie == docs_.SerieProdutos)
            protocolo = FNFeTemProtocolo(docs_.CodEmpresa, n.Nota, n.Serie);
    cancelaDocumentos(MotivoCancelamentoAutomatico(), protocolo, NaoInconsistencia);
}

// Goes without a reason and without the SEFAZ cancelling, whatever protocol may be stored.
void TTransmissaoNfVarPed::PCancelaFaturamentoDenegado()
{
    cancelaDocumentos(QString(), false, true);
}

// Every document of the run is undone, each by its number and series; one
// that fails is reported and the others still go.
void TTransmissaoNfVarPed::cancelaDocumentos(const QString& Motivo, bool ComProtocolo, bool NaoInconsistencia)
{
    // One set of options serves all notes. Only CancelaNaSefaz and OpcaoNota depend on the caller;
    // the others are on for every undoing.
    TOpcoesCancelaFaturamento opcoes;
    opcoes.RetornaNumeracao = opcoes.SemPermissao = opcoes.Regerar = true;
    opcoes.PorNota = opcoes.LiquidaAVista = opcoes.FaturamentoIncompleto = true;
    opcoes.CancelaNaSefaz = ComProtocolo;
    opcoes.OpcaoNota = NaoInconsistencia;
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
        try {
            // Looked up inside the try, so an exception over a missing factory is reported like a
            // failed cancelling and does not break the loop.
            const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
            if (!fabrica)
                registroDetalhe::naoImplementada();
            fabrica(conexao_, true)->FCancelaFaturamento(docs_.CodEmpresa, QString(), QString(), n.Nota, n.Serie,
                                                         Motivo, opcoes);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Erro no cancelamento da nota, motivo: ") + MensagemDe(e),
                                        nullptr, QStringLiteral("Operação Cancelada"));
        }
    }
    // Runs even when some notes could not be cancelled, so the callback must not assume that all
    // of them are gone.
    if (aposCancelar_)
        aposCancelar_();
}

// Relies on the flag left by the last FEnviaNFe and prints nothing in contingency. A failure is
// only shown, not thrown, and the billing stays as it is.
void TTransmissaoNfVarPed::PImprimeDanfe()
{
    if (EstadoEspecialNFe)
        return;
    const QString erro = Registro<IEnvioNFe>::exigido().GeraDanfe(docs_.NumNFProdutos, docs_.SerieProdutos);
    if (!erro.isEmpty())
        TMessageUtil::MostrarAlerta(erro);
}

// Prints the service notes that already have an NFS-e number and, if the user agrees, sends them
// by e-mail.
void TTransmissaoNfVarPed::PImprimeEnviaNFSe()
{
    int enviar = -1;  // asked once: 1 yes, 0 no
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
        if (n.Serie != docs_.SerieServico)
            continue;
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT NUMERONFSE FROM LOTENFSE WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIENF "
                                  "= :S");
        q.ParamByName(QStringLiteral("E")).SetAsString(docs_.CodEmpresa);
        q.ParamByName(QStringLiteral("N")).SetAsString(n.Nota);
        q.ParamByName(QStringLiteral("S")).SetAsString(n.Serie);
        q.Open();
        // A note without a LOTENFSE row or with a blank number is passed over, as both printing
        // and e-mail need that number.
        const QString numero = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMERONFSE")).AsString().trimmed();
        if (numero.isEmpty())
            continue;
        // The question waits for the first note that has a number, so it does not appear when
        // there is nothing to send. The answer then holds for the remaining notes, and a no still
        // lets them print.
        if (enviar < 0)
            enviar = TMessageUtil::Confirmar(QStringLiteral("Deseja enviar a nota fiscal de serviço por e-mail?")) ? 1
                                                                                                               : 0;
        IServicosNFSe& nfse = Registro<IServicosNFSe>::exigido();
        nfse.ImprimeNFSe(docs_.CodEmpresa, QString(), n.Serie, n.Nota, numero);
        if (enviar == 1)
            nfse.EnviarEmailNFSe(conexao_, docs_.CodEmpresa, numero, n.Nota, n.Serie);
    }
}
