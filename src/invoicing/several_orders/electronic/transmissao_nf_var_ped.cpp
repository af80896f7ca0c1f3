/*
 * Sends the documents of a finished billing, the goods NF-e first and then the service notes as
 * one batch of RPS, and undoes the whole billing when a send fails in a way that calls for it. The
 * list of billed documents drives each step, and the series tells goods from service entries in
 * it. The NF-e step leaves two flags behind, denied use and contingency, which decide whether the
 * service notes still go, what the result message says and whether a DANFE is printed. Printing
 * and e-mailing therefore belong after the transmission. Undoing goes through one shared routine
 * that takes back every document of the run, not just the one that failed.
 */
#include "invoicing/several_orders/electronic/transmissao_nf_var_ped.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <memory>

namespace {

QString moedaRpsNfVarPed(double Valor)
{
    return formatoBR::numero(Valor, 2);
}

}  // namespace

// AposCancelar is called once at the end of each undoing pass, also when some documents could not
// be cancelled; it may be empty.
TTransmissaoNfVarPed::TTransmissaoNfVarPed(TSQLConnection* Conexao, TDocumentosEletronicosNfVarPed& Documentos,
                                           std::function<void()> AposCancelar)
    : conexao_(Conexao), docs_(Documentos), aposCancelar_(std::move(AposCancelar))
{
}

QString TTransmissaoNfVarPed::MotivoCancelamentoAutomatico()
{
    return QStringLiteral("Cancelamento automatico devido a erro na transmissao da nota fiscal de servico eletronica.");
}

// The goods go first because their outcome decides about the service notes. FEnviaNFe either
// returns true or raises, so a false result here comes from the NFS-e step, which has by then
// undone the billing and told the user.
bool TTransmissaoNfVarPed::FTransmiteDocumentosEletronicos()
{
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !FEnviaNFe())
        return false;
    // After a denied use the undoing has already covered the service documents too, so they must
    // not be sent; FEnviaNFe reports that case as true and this flag is what holds them back.
    if (!usoDenegado_ && docs_.UsaNFSe && docs_.GerouServico && !docs_.ServicoEmPapel && !FTransmiteNFSe())
        return false;
    PExibeResultadoEnvio();
    return true;
}

// Authorised and contingency count as sent. Of the rest, a key problem raises with the billing
// left in place, a denied use undoes it and returns true, and any other result undoes it and then
// raises the returned text.
bool TTransmissaoNfVarPed::FEnviaNFe()
{
    usoDenegado_ = false;
    TEnvioNFe envio;
    envio.NumNF = docs_.NumNFProdutos;
    envio.Serie = docs_.SerieProdutos;
    envio.Opcao = 1;
    const TRetornoEnvioNFe retorno = Registro<IEnvioNFe>::exigido().EnviaNFe(envio);
    const QString erro = retorno.Texto();
    // Kept for later steps: under contingency the result message skips the protocol lookup and
    // PImprimeDanfe does nothing.
    estadoEspecialNFe_ = retorno.Resultado == TResultadoEnvioNFe::Contingencia;
    if (retorno.Resultado == TResultadoEnvioNFe::Autorizada || estadoEspecialNFe_)
        return true;
    // Must stay ahead of the undoing below: here the documents remain billed and the caller
    // receives the exception.
    if (retorno.Resultado == TResultadoEnvioNFe::Chave)
        throw Exception(erro);
    // A denial is recognised by the text alone: the first 12 characters must be exactly "Uso
    // Denegado", the length of that phrase, with the same capitals.
    if (erro.left(12) == QLatin1String("Uso Denegado")) {
        PCancelaFaturamentoDenegado();
        usoDenegado_ = true;
        return true;
    }
    // The undoing comes before the raise, which leaves the method. The argument is false for an
    // inconsistency and true for the other failures that reach this line.
    PCancelaFaturamentoAutomatico(retorno.Resultado != TResultadoEnvioNFe::Inconsistencia);
    throw Exception(erro);
}

// Fills one RPS from the branch, the customer and the billed items of the given number and series.
// The order matters: the branch's municipality is read back for the retained ISS, and the items'
// CNAE must be set before the branch's can stand in for it.
void TTransmissaoNfVarPed::PPreencheRPS(TObjRPS& RPS, const QString& CodCliente, const QString& Serie,
                                        const QString& Numero)
{
    RPS.CodCliente = CodCliente;
    RPS.SetNumeroRPS(Numero);
    RPS.SetSerieRPS(Serie);
    RPS.SetDataEmissao(TObjRPS::FormataDataEmissaoTexto(docs_.DataMovimento));
    RPS.SetStatusRPS(QStringLiteral("1"));

    // The branch: the place of service and the provider.
    TConsultasNfVarPed consultas(conexao_);
    TSQLQuery filial(conexao_);
    consultas.AbreFilialRPS(filial, docs_.CodEmpresa);
    // A branch without a row yields empty strings for its fields instead of a read on an empty
    // result; doCliente does the same for the customer.
    const auto daFilial = [&filial](const char* Campo) {
        return filial.Eof() ? QString() : filial.FieldByName(QLatin1String(Campo)).AsString();
    };
    RPS.SetCodigoMunicipioServico(daFilial("MUNICIPIOFILIAL"));
    RPS.SetCodigoSIAFIFilial(daFilial("SIAFIFILIAL"));
    RPS.SetNomeMunicipioFilial(daFilial("CIDADEFILIAL"));

    TSQLQuery cliente(conexao_);
    consultas.AbreClienteRPS(cliente, CodCliente);
    const auto doCliente = [&cliente](const char* Campo) {
        return cliente.Eof() ? QString() : cliente.FieldByName(QLatin1String(Campo)).AsString();
    };
    const std::unique_ptr<TParanfse> paranfse = TParanfseDao(conexao_).Busca(docs_.CodEmpresa);

    TSQLQuery q(conexao_);
    consultas.AbreItensRPS(q, docs_.CodEmpresa, Numero, Serie);
    if (!q.Eof()) {
        // Reads from the row q stands on. The document's totals are therefore taken here, on the
        // first row, before the item loop moves the query to its end.
        const auto valor = [&](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); };
        // The withheld taxes are added back to the invoice total to get the gross service value:
        // 938.50 + 15.00 IRRF + 0 ISS + 46.50 PIS/COFINS gives 1000.00.
        const double servicos = valor("TOTALNF") + valor("IRRF") + valor("VALORISSRETIDO") + valor("VLRRETPISCOFINS");
        RPS.SetValorServicos(TObjRPS::FormataValor(servicos));
        RPS.SetValorIr(TObjRPS::FormataValor(valor("IRRF")));
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        // The stored retention only opens this branch; the three amounts are worked out again from
        // the configured percentages over the gross value, so 0.65 % of 1000.00 gives 6.50. If one
        // condition fails, none of the three is set.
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
        // Retention needs both sides: the branch set to generate it and the customer marked as
        // retaining. The RPS then carries "1", otherwise "2".
        const bool retido = !filial.Eof() && filial.FieldByName(QStringLiteral("GERARETENCAOISS")).AsInteger() == 1 &&
                            doCliente("RETEMISS") == QLatin1String("S");
        RPS.SetIssRetido(retido ? QStringLiteral("1") : QStringLiteral("2"));
        // The retained amount itself is filled just for prefeitura 4 or this branch municipality;
        // elsewhere a retained ISS shows in the flag alone.
        if (retido && ((paranfse && paranfse->GetPrefeitura() == 4) ||
                       RPS.GetCodigoMunicipioServico() == QLatin1String("2704302")))
            RPS.SetValorIssRetido(TObjRPS::FormataValor(valor("VALORISSRETIDO")));

        TListaServicosNfe iss;
        // The query still stands on the first item, so that product's service list code and
        // activity code apply to the whole RPS, whatever the other items are.
        consultasTributarias::PRetornaDadosISS(conexao_, q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                               docs_.CodEmpresa, QString(), iss);
        RPS.SetItemListaServico(iss.CodigoListaServico);
        RPS.SetCodigoTributacaoMunicipio(iss.CodigoAtividade);
        RPS.SetCodigoCFPS(q.FieldByName(QStringLiteral("CODCFPS")).AsString());

        const bool g2ka = paranfse && paranfse->GetIntegg2ka() == QLatin1String("S");
        QString discriminacao;
        for (; !q.Eof(); q.Next()) {
            const double quantidade = valor("QUANTIDADE");
            // Both values are rounded to two decimals first, so that the comparison below sees
            // real differences and not floating-point residue.
            const double rateado = FArredondaFormato(2, valor("TOTALRATEADO"));
            const double bruto = FArredondaFormato(2, valor("PRECOUNIT") * quantidade - valor("TOTDESCITEM"));
            const QString livre = q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
            const QString descricao = livre.isEmpty() ? q.FieldByName(QStringLiteral("DESCRICAO")).AsString() : livre;
            if (!discriminacao.isEmpty())
                discriminacao += QStringLiteral(" /// ");
            // With G2KA on, the description shows the item's own value when it differs from the
            // apportioned one, while the structured item keeps the apportioned one. For 2 x 50.00
            // apportioned to 95.00, the text says 100.00 and the item 95.00 in total, 47.50 each.
            discriminacao += QLatin1Char(' ') + formatoBR::numero(quantidade, 0, false) + QLatin1Char(' ') + descricao +
                             QStringLiteral(" - R$") + moedaRpsNfVarPed(g2ka && bruto != rateado ? bruto : rateado);
            TObjRPSItem item;
            item.Descricao = descricao;
            item.Quantidade = QString::number(quantidade);
            // A zero quantity gives a unit value of 0 instead of a division by zero.
            item.ValorUnitario = moedaRpsNfVarPed(quantidade != 0 ? rateado / quantidade : 0);
            item.ValorTotal = moedaRpsNfVarPed(rateado);
            item.Unidade = q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
            RPS.Itens << item;
            // Set again on each row, so the last item's code stands; if that one is blank, the
            // branch's code replaces it further down.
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
    const bool compclie = !doCliente("TEMCOMPCLIE").isEmpty();
    RPS.SetEnderecoTomador(compclie ? doCliente("ENDERECONFE") : doCliente("ENDERECO"));
    // Number and complement exist as separate fields only in the customer's complement record;
    // without it they are left unset and ENDERECO goes alone.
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
    // Expects two digits of area code, one separator and the number: "11 34567890" splits into
    // "11" and "34567890", the character at position 2 being dropped.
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
    RPS.SetOptanteSimplesNacional(paranfse ? paranfse->GetOptantesimples() : QString());
}

// All service documents are added to one generator and processed together, so a failure concerns
// the whole batch and undoes the whole billing, goods included. A failure while building raises;
// one while processing is shown to the user and returns false.
bool TTransmissaoNfVarPed::FTransmiteNFSe()
{
    std::unique_ptr<IGeradorNFSe> gerador = Registro<IServicosNFSe>::exigido().GeradorNFSe(conexao_, docs_.CodEmpresa);
    try {
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
            if (n.Serie != docs_.SerieServico)
                continue;
            auto rps = std::make_unique<TObjRPS>();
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
        // The ISS rate case is told apart by this message text, so a change in the generator's
        // wording would send it down the general path, with the plain message instead of the
        // dedicated alert.
        if (!erro.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
            PCancelaFaturamentoAutomatico(true);
            TMessageUtil::MostrarInformacao(erro);
            return false;
        }
        // The rate alert comes first, then the undoing, which runs even when
        // the alert could not be shown.
        try {
            if (!dialogos_)
                registroDetalhe::naoImplementada();
            dialogos_->AlertaAliquotaISS();
        } catch (...) {
            // Each path undoes exactly once: here when the alert raised, or after the try when it
            // was shown.
            PCancelaFaturamentoAutomatico(false);
            throw;
        }
        PCancelaFaturamentoAutomatico(false);
        return false;
    }
    return true;
}

// Builds one message for goods and service notes together; when no part has anything to report,
// nothing is shown.
void TTransmissaoNfVarPed::PExibeResultadoEnvio()
{
    QString mensagem;
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !estadoEspecialNFe_) {
        if (const auto protocolo = TConsultasNfVarPed(conexao_).ProtocoloNFeValida(docs_.CodEmpresa, docs_.NumNFProdutos,
                                                                                   docs_.SerieProdutos))
            mensagem = QStringLiteral("Nota(s) fiscal(is) transmitida(s) com sucesso.\rNF-e ") + docs_.NumNFProdutos +
                       QStringLiteral(" com o protocolo ") + *protocolo + QStringLiteral(".\r");
    }
    if (docs_.GerouServico) {
        const bool offLine = docs_.UsaNFSe && configuracoesFiscais::FUtilizaIntegracaoG2KA(conexao_);
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
            if (n.Serie != docs_.SerieServico)
                continue;
            if (!docs_.UsaNFSe) {
                mensagem += QStringLiteral("\rNota fiscal de serviço gerada: ") + n.Nota + QLatin1Char('.');
                continue;
            }
            const auto lote = TConsultasNfVarPed(conexao_).LoteNFSeValido(docs_.CodEmpresa, n.Nota, n.Serie);
            // A service document without a valid lot is left out of the message without stopping
            // the others.
            if (!lote)
                continue;
            // The heading is written once, by the first part that has something to say. After an
            // NF-e line none is added; otherwise the first service note with a lot chooses it, an
            // empty city hall number meaning still in processing.
            if (mensagem.isEmpty())
                mensagem = lote->NumeroNFSe.isEmpty() ? QStringLiteral("Nota(s) fiscal(is) em processamento.\r")
                                                      : QStringLiteral("Nota(s) fiscal(is) transmitida(s) com sucesso.\r");
            mensagem += offLine ? QStringLiteral("NFS-e ") + n.Nota + QStringLiteral(" - transmitida em modo OffLine.\r")
                                : QStringLiteral("NFS-e ") + n.Nota + QStringLiteral(" - número prefeitura ") +
                                      lote->NumeroNFSe + QStringLiteral(" - com protocolo ") + lote->Protocolo +
                                      QStringLiteral(".\r");
        }
    }
    if (!mensagem.isEmpty())
        TMessageUtil::MostrarInformacao(mensagem);
}

// A missing record and a blank protocol both count as no protocol.
bool TTransmissaoNfVarPed::FNFeTemProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    const std::optional<QString> protocolo = TComplnfeDao(conexao_).Protocolo(CodEmpresa, NumNF, Serie);
    return protocolo && !protocolo->trimmed().isEmpty();
}

// Also runs when the NFS-e fails after the goods NF-e was authorised. The NF-e then has a
// protocol, and that is what makes the undoing ask for its cancellation at the authority too.
void TTransmissaoNfVarPed::PCancelaFaturamentoAutomatico(bool NaoInconsistencia)
{
    bool protocolo = false;
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas)
        if (n.Serie == docs_.SerieProdutos)
            protocolo = FNFeTemProtocolo(docs_.CodEmpresa, n.Nota, n.Serie);
    cancelaDocumentos(MotivoCancelamentoAutomatico(), protocolo, NaoInconsistencia);
}

// A denied NF-e is undone without a reason text and without a cancellation at the authority, so no
// protocol is looked up.
void TTransmissaoNfVarPed::PCancelaFaturamentoDenegado()
{
    cancelaDocumentos(QString(), false, true);
}

// Every document of the run is undone, each by its number and series; one
// that fails is reported and the others still go.
void TTransmissaoNfVarPed::cancelaDocumentos(const QString& Motivo, bool ComProtocolo, bool NaoInconsistencia)
{
    TOpcoesCancelaFaturamento opcoes;
    opcoes.RetornaNumeracao = opcoes.SemPermissao = opcoes.Regerar = true;
    opcoes.PorNota = opcoes.LiquidaAVista = opcoes.FaturamentoIncompleto = true;
    // Reason, authority cancellation and OpcaoNota are what the two callers vary; the options
    // above are the same for every undoing.
    opcoes.CancelaNaSefaz = ComProtocolo;
    opcoes.OpcaoNota = NaoInconsistencia;
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
        try {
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
    if (aposCancelar_)
        aposCancelar_();
}

// A DANFE error is shown as an alert and not raised, so a printing problem does not touch the
// billing already sent.
void TTransmissaoNfVarPed::PImprimeDanfe()
{
    if (estadoEspecialNFe_)
        return;
    const QString erro = Registro<IEnvioNFe>::exigido().GeraDanfe(docs_.NumNFProdutos, docs_.SerieProdutos, true, true);
    if (!erro.isEmpty())
        TMessageUtil::MostrarAlerta(erro);
}

void TTransmissaoNfVarPed::PImprimeEnviaNFSe()
{
    int enviar = -1;  // asked once: 1 yes, 0 no
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
        if (n.Serie != docs_.SerieServico)
            continue;
        const QString numero = TLoteNfseDao(conexao_).NumeroNFSeDaNota(docs_.CodEmpresa, n.Nota, n.Serie).trimmed();
        // Without a city hall number the note is neither printed nor mailed, and if none has one
        // the question below is never asked.
        if (numero.isEmpty())
            continue;
        if (enviar < 0)
            enviar = TMessageUtil::Confirmar(QStringLiteral("Deseja enviar a nota fiscal de serviço por e-mail?")) ? 1
                                                                                                               : 0;
        IServicosNFSe& nfse = Registro<IServicosNFSe>::exigido();
        // Printing does not depend on the answer, which governs the e-mail alone.
        nfse.ImprimeNFSe(docs_.CodEmpresa, QString(), n.Serie, n.Nota, numero);
        if (enviar == 1)
            nfse.EnviarEmailNFSe(conexao_, docs_.CodEmpresa, numero, n.Nota, n.Serie);
    }
}
