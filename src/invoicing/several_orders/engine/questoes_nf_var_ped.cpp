// The yes/no questions the closing and the billing of several orders ask
// about the marked orders, their products and the registers. The callers
// decide what a negative answer stops; findings go to the inconsistency
// list, which the callers show.

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/titulos/docagrupados_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/estados_dao.h"

namespace nfvarped_questoes {

// Receivables of the branch from that origin document in a settled state.
int recebimentosBaixados(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TDocurecDao(conexaoNfVarPed()).ContaBaixadosOrigem(CodEmpresa, NumDocOrig);
}

// The key of a marked order for the reads.
std::vector<TPedidoConsultaNfVarPed> marcados(const std::vector<TLinhaPedidoNfVarPed>& Pedidos)
{
    std::vector<TPedidoConsultaNfVarPed> chaves;
    for (const TLinhaPedidoNfVarPed& l : Pedidos)
        if (l.Selecionado == 1)
            chaves.push_back({l.Codempresa, l.Tipopedido, l.Codpedido});
    return chaves;
}

}  // namespace nfvarped_questoes

using namespace nfvarped_questoes;

// The engine cannot be copied, so m_ refers to the caller's own engine and v_ to the view that
// engine already holds. The engine must outlive this object, which holds there: selecao_ is
// declared last in the engine's class, so it is destroyed first.
TSelecaoNfVarPed::TSelecaoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor), v_(Motor.Visao()) {}

TSelecaoNfVarPed::~TSelecaoNfVarPed() = default;

// Puts the selection back to its empty state. Rows, loaded orders, counts and sums go together,
// because totals left behind would describe rows that are no longer there.
void TSelecaoNfVarPed::Limpa()
{
    pedidos_.clear();
    PedidosCarregados_.reset();
    QtdeSelecionados_ = 0;
    TotalSelecionados_ = 0;
    LiquidoSelecionados_ = 0;
    DescontosSelecionados_ = 0;
    PedidosEncontrados_ = 0;
}

// Changes the marks and nothing else. The selected count and the running totals keep their old
// values, so a caller that relies on them has to bring them up to date itself.
void TSelecaoNfVarPed::MarcaTodasAsLinhas()
{
    for (TLinhaPedidoNfVarPed& l : pedidos_)
        l.Selecionado = 1;
}

QString TSelecaoNfVarPed::FFaturaPedido(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    return TDocurecDao(conexaoNfVarPed()).FaturaDaOrigem(CodEmpresa, CodCliente, NumDocOrig);
}

// Answers true when the order may go on. It looks for settled receivables under up to four keys,
// one after the other, and stops searching at the first that finds some. The later keys are tried
// just for an operation that generates receivables, since the final answer can be negative for no
// other kind.
bool TSelecaoNfVarPed::FSemRecebimentosBaixados(int Linha)
{
    // A row index outside the grid counts as no objection, so callers may pass -1 without a check
    // of their own.
    if (m_.Opcoes().IgnoraRecebimentosBaixados || Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return true;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    // The first key is the order type followed by the order code, so type "55" and code "00001234"
    // give "5500001234".
    QString origem = l.Tipopedido + l.Codpedido;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // An operation code that is not found leaves this false, and the method then answers true
    // whatever was settled.
    const bool geraReceber = operacao && operacao->GetGerarec() == QLatin1String("S");
    int baixados = recebimentosBaixados(l.Codempresa, origem);
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    // The order's receivable may have been taken into an invoice, whose settlement is recorded
    // under the invoice number and not under the order, so the invoice is looked up first and its
    // settled receivables are counted.
    if (baixados == 0 && geraReceber) {
        const QString fatura = FFaturaPedido(l.Codempresa, cliente, origem);
        if (!fatura.trimmed().isEmpty())
            baixados = TDocurecDao(conexaoNfVarPed()).ContaBaixadosFatura(l.Codempresa, cliente, fatura);
    }
    // An order that comes from a service order can have its receivables under the service order's
    // number: number 123 is searched as "OS00000123".
    if (baixados == 0 && geraReceber) {
        const QString os = PRetornaIdOS(conexaoNfVarPed(), l.Tipopedido, l.Codpedido, cliente, l.Codempresa);
        if (!os.trimmed().isEmpty())
            baixados = recebimentosBaixados(l.Codempresa, QStringLiteral("OS") + FStrZero(os.trimmed(), 8));
    }
    // For type "56" the key is rebuilt with a longer number: the first two characters of the code
    // stay and the next six are padded to eight. Code "01000123" becomes "560100000123", where the
    // first search used "5601000123".
    if (baixados == 0 && geraReceber && l.Tipopedido.trimmed() == QLatin1String("56")) {
        origem = QStringLiteral("56") + l.Codpedido.left(2) + FStrZero(l.Codpedido.mid(2, 6), 8);
        baixados = recebimentosBaixados(l.Codempresa, origem);
    }
    return !(baixados > 0 && geraReceber);
}

// Compares the marked orders with the given row through one query. With nothing marked there is
// nothing to repeat, so the answer is false before the database is read.
bool TSelecaoNfVarPed::fVerificaProdutoAvulso(int Linha)
{
    const bool doPedido = Linha >= 0 && Linha < static_cast<int>(pedidos_.size());
    const std::vector<TPedidoConsultaNfVarPed> pedidos = marcados(pedidos_);
    if (pedidos.empty())
        return false;
    // Stays empty when the index is outside the grid; the query then receives the marked orders
    // without a row to set against them.
    std::optional<TPedidoConsultaNfVarPed> daLinha;
    if (doPedido)
        daLinha = TPedidoConsultaNfVarPed{pedidos_[Linha].Codempresa, pedidos_[Linha].Tipopedido,
                                          pedidos_[Linha].Codpedido};
    return TConsultasNfVarPed(conexaoNfVarPed()).ProdutoAvulsoRepetido(pedidos, daLinha);
}

// A blank product code passes, as there is no register to check, while a code that is not in the
// register fails. A product of type "S" passes without an NCM; other types need the field filled
// in.
bool TSelecaoNfVarPed::FProdutoTemNCM(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    const auto produto = TConsultasNfVarPed(conexaoNfVarPed()).TipoENcmProduto(CodProd);
    if (!produto)
        return false;
    return produto->first == QLatin1String("S") || !produto->second.trimmed().isEmpty();
}

// Goes through the items of the marked orders and does not stop at the first finding, so the clerk
// gets the whole list of products to correct at once. Both checks run on an item, so one product
// can be listed twice: once for the empty field and once for the invalid code.
bool TSelecaoNfVarPed::FNCMItensValido()
{
    bool valido = true;
    TPedidocDaoImpl dao(conexaoNfVarPed());
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        const std::unique_ptr<TPedidoc> pedido = dao.RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
        // An order that cannot be loaded, or that comes without items, is passed over and does not
        // make the result negative.
        if (!pedido || !pedido->GetItens())
            continue;
        const TColPedidoi& itens = *pedido->GetItens();
        for (int i = 0; i < itens.Count(); ++i) {
            const TPedidoi* item = itens.GetItem(i);
            // The item may come without its product. The list entry then carries the product code
            // with an empty description.
            const TProduto* produto = item->GetProduto().get();
            const QString texto = produto ? produto->GetDescricao() + produto->GetDescricao2() + produto->GetDescricao3()
                                          : QString();
            if (!FProdutoTemNCM(item->GetCodprod())) {
                listaInconsistencias::Adicionar(
                    item->GetCodprod(), texto,
                    QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informada a Classificação Fiscal "
                                   "(NCM) do produto.\r\rPara informar o código a Classificação Fiscal acesse "
                                   "\"Cadastro de Produtos > Dados Tributários > Dados Principais\"."),
                    QStringLiteral("A Classificação Fiscal (NCM) não está preenchida."), 1);
                valido = false;
            }
            QString ncm;
            TProdutoBO::getInstancia()->RetornaNCM(item->GetCodprod(), ncm);
            // The field being filled in is not enough: the code is also checked by the NCM
            // controller, and the false result is kept while the loop goes on.
            if (!TNcmController::getInstancia()->FValidaNcm(ncm, false)) {
                listaInconsistencias::Adicionar(
                    item->GetCodprod(), texto,
                    QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informado um NCM válido para o "
                                   "produto.\r\rPara corrigir o NCM acesse \"Cadastro de Produtos > Dados "
                                   "Tributários > Dados Principais\"."),
                    QStringLiteral("Código NCM ") + ncm + QStringLiteral(" é inválido."), 1);
                valido = false;
            }
        }
    }
    return valido;
}

// Picks one set of register checks by the documents the branch issues. NF-e takes precedence: a
// branch with both NF-e and NFS-e goes through the NF-e checks alone, and a branch with neither
// has no problems to report and passes.
bool TSelecaoNfVarPed::FValidaCadastrosDocumentoEletronico()
{
    const QString filial = sessaoAtual::codigoFilial();
    QString problemas;
    if (!m_.UsaNFe() && m_.UsaNFSe())
        problemas = TDadosEmissaoFilial::FValidaCadastrosNFSe(conexaoNfVarPed(), filial);
    else if (m_.UsaNFe())
        problemas = TValidacaoCadastrosNFe::FValidaCadastrosNFe(
            conexaoNfVarPed(), filial, v_.Texto(QStringLiteral("CodCliente")).left(8));
    // The checks return their findings as text, so an empty text means approval. Otherwise the
    // clerk sees the reasons here and the caller just has to stop.
    if (problemas.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Nota fiscal eletrônica não poderá ser emitida, motivo(s):\r\n") +
                                    problemas,
                                nullptr, QStringLiteral("Operação Cancelada"));
    return false;
}

// Environment "1" is production in the NF-e standard. A branch without NF-e parameters answers
// false, the same as one in the test environment.
bool TSelecaoNfVarPed::FAmbienteProducao()
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    return paranfe && paranfe->GetTipoambiente().trimmed() == QLatin1String("1");
}

// A state that is not registered and a state with a zero rate both answer false.
bool TSelecaoNfVarPed::FEstadoTemAliquota(const QString& Estado)
{
    try {
        const std::optional<double> aliquota = TEstadosDao(conexaoNfVarPed()).AliquotaIcmsDoEstado(Estado);
        return aliquota && *aliquota > 0;
    } catch (const std::exception& e) {
        // A failed read is shown to the clerk and turned into false, so the caller does not see an
        // exception and cannot tell a failure from a missing rate.
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao buscar a aliquota do cadastro de estado") +
                                    MensagemDe(e));
        return false;
    }
}

// A product counts as a service when a service type is registered for it; a blank type is the same
// as none.
bool TSelecaoNfVarPed::FProdutoTipoServico(const QString& CodProd)
{
    return !TTiposervicoprodutoDao(conexaoNfVarPed()).TipoServico(CodProd.trimmed()).trimmed().isEmpty();
}

bool TSelecaoNfVarPed::FItemRecusado(const TPedidoi& Item)
{
    try {
        // The refused quantity is a column that an installation may lack. The probe comes first
        // because the query depends on that column; without it no item can be refused.
        if (!sondasFiscais::FExisteCampo(conexaoNfVarPed(), QStringLiteral("PEDIDOI"), QStringLiteral("QTDEREPROV")))
            return false;
        return TPedidoiDaoImpl(conexaoNfVarPed())
            .ItemRecusado(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodprod(),
                          Item.GetCodgrade(), Item.GetSequencia());
    } catch (const std::exception& e) {
        // The error goes on to the caller as a new Exception, so its original type is lost. The
        // class name is therefore written into the text: the project's own exceptions supply
        // theirs, and others appear as "Exception".
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        throw Exception(QStringLiteral("Houve um problema ao consultar se o item foi recusado.\r") + MensagemDe(e) +
                        QLatin1Char('\r') + QString::fromLatin1(nossa ? nossa->ClassName() : "Exception"));
    }
}

namespace nfvarped_questoes {

// Only the screen's customer's items count, unless the screen leaves the
// customer out.
bool doCliente(IVisaoNfVarPed& Visao)
{
    // Any text other than "S" keeps the customer filter on, including the empty text of an unset
    // box.
    return Visao.Texto(QStringLiteral("CkDesconsiderarCliente")) != QLatin1String("S");
}

}  // namespace nfvarped_questoes

bool TSelecaoNfVarPed::FPedidoTemIPI(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                                     const QString& TipoPedido)
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // The operation decides first: unless it is flagged for IPI, the items are not read and the
    // answer is false whatever they hold.
    if (!operacao || operacao->GetIpi() != QLatin1String("S"))
        return false;
    return TConsultasNfVarPed(conexaoNfVarPed())
        .PedidoTemItemIPI(CodEmpresa, TipoPedido, CodPedido, doCliente(v_), CodCliente);
}

// True when the invoice has something for an NF-e: an item without ISS in the given order or in
// another marked one. If none has such an item, the branch's state and its form setting decide, so
// true does not prove that such an item exists.
bool TSelecaoNfVarPed::FNFeTemItemICMS(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                                       const QString& TipoPedido)
{
    const auto temItemSemIss = [this](const QString& Empresa, const QString& Tipo, const QString& Pedido,
                                      const QString& Cliente) {
        return TConsultasNfVarPed(conexaoNfVarPed()).PedidoTemItemSemISS(Empresa, Tipo, Pedido, doCliente(v_), Cliente);
    };
    if (temItemSemIss(CodEmpresa, TipoPedido, CodPedido, CodCliente))
        return true;
    // The other marked orders are read with the customer typed on the screen, not with the
    // CodCliente argument, which belongs to the order asked about.
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1 && temItemSemIss(l.Codempresa, l.Tipopedido, l.Codpedido, cliente))
            return true;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const bool formularioContinuo = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    // For orders with nothing but ISS items the answer is false in just one case: a branch in MG
    // that does not print service invoices on continuous forms. A branch in SP gives true, and so
    // does one in MG with the form setting at "S" or a branch that is not found.
    return !(filial && filial->GetEstado().trimmed() == QLatin1String("MG") && !formularioContinuo);
}

// True means the order is refused. The early exits all answer false, so the clerk is asked just
// when printing is on, the operation is not ISS-exempt, the branch issues NF-e without NFS-e and
// the order has services with a zero rate.
bool TSelecaoNfVarPed::FRecusaServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S"))
        return false;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (operacao && operacao->GetIsencaoiss() == QLatin1String("S"))
        return false;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // When the installation shows ISS only if it is withheld, a zero rate matters just where
    // withholding applies: the branch must generate it and the customer must withhold. If either
    // record is missing, the question is dropped.
    if (paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")) {
        const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
        const std::unique_ptr<TCliente> cliente =
            TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
        if (!(filial && filial->GetGeraRetencaoISS() == 1 && cliente && cliente->GetRetemiss() == QLatin1String("S")))
            return false;
    }
    if (!m_.UsaNFe() || m_.UsaNFSe())
        return false;
    QString codigos;
    for (const QString& codigo : TConsultasNfVarPed(conexaoNfVarPed()).ServicosSemISS(CodEmpresa, TipoPedido, CodPedido))
        codigos += codigo + QStringLiteral(" ,");
    if (codigos.isEmpty())
        return false;
    // The loop leaves a separator after the last code. For codes 10 and 20 the text is "10 ,20 ,",
    // and removing one character takes off the final comma.
    codigos.chop(1);
    // The question is whether to continue, so a yes becomes false (not refused) and a no becomes
    // true.
    return !TMessageUtil::Confirmar(QStringLiteral("Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja "
                                                   "continuar?\rAbaixo o(s) código(s) do(s) serviço(s):\n\r") +
                                    codigos + QLatin1Char('.'));
}

// Looks for items whose code starts with "P" or "S" and that are not cancelled. The answer is true
// when there is one, except when those items are all services and the branch prints service
// invoices on continuous forms.
bool TSelecaoNfVarPed::FPedidoItemAvulsoNFe(const TPedidoc& Pedido)
{
    if (!Pedido.GetItens())
        return false;
    bool avulso = false;
    bool soServicos = true;
    for (int i = 0; i < Pedido.GetItens()->Count(); ++i) {
        const TPedidoi* item = Pedido.GetItens()->GetItem(i);
        const QString codigo = item->GetCodprod();
        if (item->GetCancelado() == QLatin1String("S") ||
            !(codigo.startsWith(QLatin1Char('P')) || codigo.startsWith(QLatin1Char('S'))))
            continue;
        avulso = true;
        // An item without a loaded product cannot be shown to be a service, so it counts as goods
        // and rules out the exception for services below.
        if (!item->GetProduto() || item->GetProduto()->GetTipoprod() != QLatin1String("S"))
            soServicos = false;
    }
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (avulso && soServicos && paranfe && paranfe->GetNfservformcont() == QLatin1String("S"))
        return false;
    return avulso;
}

// Tells whether the order's receivable has already been taken into an invoice or a group. The
// invoice is looked up first, and the grouped documents are read just when that finds nothing.
bool TSelecaoNfVarPed::FPedidoDocumentosAgrupados(const QString& CodEmpresa, const QString& CodCliente,
                                                  const QString& TipoPedido, const QString& CodPedido)
{
    QString chave = TipoPedido + CodPedido;
    const QString os = PRetornaIdOS(conexaoNfVarPed(), TipoPedido, CodPedido, CodCliente, CodEmpresa);
    // The service order's key replaces the order's own one for both searches below; an order
    // without a service order keeps type plus code.
    if (!os.trimmed().isEmpty())
        chave = QStringLiteral("OS") + FStrZero(os.trimmed(), 8);
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // Only an explicit "N" ends the search here, so an operation with a blank flag is still
    // checked. FSemRecebimentosBaixados differs: it asks for an "S".
    if (!operacao || operacao->GetGerarec() == QLatin1String("N"))
        return false;
    if (!FFaturaPedido(CodEmpresa, CodCliente, chave).isEmpty())
        return true;
    // Grouped receivables are kept only where the installation has them.
    if (!sondasFiscais::FExisteTabela(conexaoNfVarPed(), QStringLiteral("DOCAGRUPADOS")))
        return false;
    return TDocagrupadosDao(conexaoNfVarPed()).ContaDoOrigem(CodEmpresa, CodCliente, chave) > 0;
}

double TSelecaoNfVarPed::FValorTrocaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& TipoPedido)
{
    return TConsultasNfVarPed(conexaoNfVarPed()).ValorTrocaPedido(CodEmpresa, TipoPedido, CodPedido);
}

// Mensagem is filled in just when the answer is false; otherwise it keeps what the caller had in
// it. An exchange payment is refused only when the operation generates receivables, and a row
// outside the grid passes.
bool TSelecaoNfVarPed::FValidaTrocaPedido(int Linha, QString& Mensagem)
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (!operacao || operacao->GetGerarec() != QLatin1String("S") || Linha < 0 ||
        Linha >= static_cast<int>(pedidos_.size()))
        return true;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    const double troca = FValorTrocaPedido(l.Codempresa, l.Codpedido, l.Tipopedido);
    if (troca <= 0)
        return true;
    Mensagem = QStringLiteral("O tipo de operação selecionado está configurado para gerar contas a receber.\rNeste "
                              "caso a forma de pagamento troca, que foi usada pelo pedido (") +
               l.Tipopedido + QStringLiteral(" - ") + l.Codpedido +
               QStringLiteral(") é incompatível com a emissão de nota fiscal de vários pedidos.\rValor da Troca : R$") +
               formatoBR::numero(troca, 2);
    return false;
}

// Linha must be a valid row index, as it is used without a range check. Orders of a type other
// than "56", or without a code, are not coupons and pass. A refusal is registered through
// recusaPedido before false is returned, so the caller needs no message of its own.
bool TSelecaoNfVarPed::FValidaCupomECF(int Linha)
{
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    if (l.Tipopedido != QLatin1String("56") || l.Codpedido.trimmed().isEmpty())
        return true;
    // The coupon table may have no branch column, so the probe tells the query whether it can
    // filter by branch.
    const bool porFilial = sondasFiscais::FExisteCampo(conexaoNfVarPed(), QStringLiteral("ENCERRA"),
                                                       QStringLiteral("CODEMPRESA"));
    // The order code holds two parts: code "01000123" is searched as "0001", its first two
    // characters padded to four, and "000123", the rest.
    const std::optional<QString> doCupom = TConsultasNfVarPed(conexaoNfVarPed()).ClienteDoCupom(
        porFilial, sessaoAtual::codigoFilial(), FStrZero(l.Codpedido.left(2), 4), l.Codpedido.mid(2, 8));
    // No value means the coupon does not exist, while a blank value means it exists without a
    // registered customer. The two cases are refused with different reasons, so they must not be
    // merged.
    if (!doCupom) {
        recusaPedido(Linha, QStringLiteral("CUPOM NÃO ENCONTRADO"), QStringLiteral("Cupom não encontrado."));
        return false;
    }
    const QString cliente = doCupom->trimmed();
    if (cliente.isEmpty()) {
        recusaPedido(Linha, QStringLiteral("CLIENTE NÃO CADASTRADO"),
                     QStringLiteral("O cupom fiscal que você deseja importar não é de um cliente cadastrado."));
        return false;
    }
    // Both sides are trimmed before the comparison, so padding in the stored code does not make
    // the same customer look different.
    if (cliente != v_.Texto(QStringLiteral("CodCliente")).trimmed()) {
        recusaPedido(Linha, QStringLiteral("CLIENTE DIVERGENTE"),
                     QStringLiteral("O cliente do ECF é diferente do cliente que você já informou.\rA importação não "
                                    "será efetuada."));
        return false;
    }
    return true;
}

bool TSelecaoNfVarPed::FPedidoNFCancelada(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido)
{
    return TConsultasNfVarPed(conexaoNfVarPed()).PedidoEmNotaCancelada(CodEmpresa, TipoPedido, CodPedido);
}

// Lets imported partner orders skip the validation: it takes partner mode, a finished import and
// an order that is not in a cancelled invoice. If one of these fails, the answer is false and the
// normal checks apply.
bool TSelecaoNfVarPed::FIgnorarValidacaoPedido(int Linha)
{
    if (!m_.ModoParceiro() || !m_.ImportacaoRealizada() || Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return false;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    return !FPedidoNFCancelada(l.Codempresa, l.Tipopedido, l.Codpedido);
}

// The answer depends on earlier calls as well as on the order: a key is kept in
// FinanciamentoLembrado_ from one call to the next. Calling it an extra time for the same order
// changes that state, so the order and number of calls matter.
bool TSelecaoNfVarPed::FFinanciamentoDiferente(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    const auto financiamento =
        TFormaFinanciamentoDAO(conexaoNfVarPed()).FinanciamentoDaVenda(CodEmpresa, CodPedido, TipoPedido);
    // A sale without financing gives a blank code, answers false and leaves the remembered key
    // untouched.
    const QString venda = financiamento ? financiamento->first : QString();
    if (venda.trimmed().isEmpty())
        return false;
    // Both values of the financing form the key, so two sales with the same first value and
    // different second ones count as different.
    const QString chave = venda + financiamento->second;
    if (chave == FinanciamentoLembrado_) {
        FinanciamentoLembrado_.clear();
        return false;
    }
    if (FinanciamentoLembrado_.isEmpty()) {
        FinanciamentoLembrado_ = chave;
        return false;
    }
    return true;
}
