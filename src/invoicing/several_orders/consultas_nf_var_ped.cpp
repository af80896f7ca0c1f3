// The yes/no questions the closing and the billing of several orders ask
// about the marked orders, their products and the registers. The callers
// decide what a negative answer stops; findings go to the inconsistency
// list, which the callers show.

#include "core/conexao/conexao.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/interface/lista_inconsistencias.h"
#include "core/interface/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/several_orders/documento_bo.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/impostos/codigos/ncm_controller.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

namespace nfvarped_consultas {

// Receivables of the branch from that origin document in a settled state.
int recebimentosBaixados(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "NUMDOCORIG = :NUMDOCORIG AND SITUACAO IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    // COUNT without GROUP BY returns one row even when nothing matches, so the field can be read
    // without testing for an empty result.
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

}  // namespace nfvarped_consultas

using namespace nfvarped_consultas;

// Takes the first row found for branch, customer and origin document; a null string means there is
// no row. NUMDOCORIG must come in the composed form the callers build, such as type plus order
// code or "OS" plus the padded service order.
QString TMotorNfVarPed::FFaturaPedido(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FATURA")).AsString();
}

// True lets the order through. Settled receivables are searched under up to four keys, each tried
// only while the earlier ones found nothing: the order itself, its invoice, its service order and,
// for type "56", a padded form of its code. An index outside the list, or the option to ignore
// settled receivables, also answers true.
bool TMotorNfVarPed::FSemRecebimentosBaixados(int Linha)
{
    if (Opcoes.IgnoraRecebimentosBaixados || Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return true;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    // The origin key is type followed by code: type "55" and code "00001234" give "5500001234".
    QString origem = l.Tipopedido + l.Codpedido;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // The operation chosen on the screen decides whether the longer searches run at all; a missing
    // operation counts as one that generates no receivables.
    const bool geraReceber = operacao && operacao->GetGerarec() == QLatin1String("S");
    int baixados = recebimentosBaixados(l.Codempresa, origem);
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    if (baixados == 0 && geraReceber) {
        const QString fatura = FFaturaPedido(l.Codempresa, cliente, origem);
        // A blank invoice would turn the prefix search below into a match on every 'FT' document
        // of the customer.
        if (!fatura.trimmed().isEmpty()) {
            // Receivables of an invoice are matched by prefix, since CODDOCTO may continue after
            // the invoice's number. The customer is part of the filter here, unlike in
            // recebimentosBaixados.
            TSQLQuery q(conexaoNfVarPed());
            q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                                      "CODCLIENTE = :CODCLIENTE AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH "
                                      ":FATURA AND SITUACAO IN ('2', '3')");
            q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(l.Codempresa);
            q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(cliente);
            q.ParamByName(QStringLiteral("FATURA")).SetAsString(fatura);
            q.Open();
            baixados = q.FieldByName(QStringLiteral("QTDE")).AsInteger();
        }
    }
    if (baixados == 0 && geraReceber) {
        // Receivables may hang on the service order behind the order instead of the order itself;
        // they are then keyed by "OS" and the number at width 8.
        const QString os = PRetornaIdOS(conexaoNfVarPed(), l.Tipopedido, l.Codpedido, cliente, l.Codempresa);
        if (!os.trimmed().isEmpty())
            baixados = recebimentosBaixados(l.Codempresa, QStringLiteral("OS") + FStrZero(os.trimmed(), 8));
    }
    if (baixados == 0 && geraReceber && l.Tipopedido.trimmed() == QLatin1String("56")) {
        // The first two characters of the code stay and the next six are widened to eight:
        // "01000123" splits into "01" and "000123" and gives "560100000123".
        origem = QStringLiteral("56") + l.Codpedido.left(2) + FStrZero(l.Codpedido.mid(2, 6), 8);
        baixados = recebimentosBaixados(l.Codempresa, origem);
    }
    // Both conditions are needed to stop the order: settled receivables under an operation that
    // generates none still answer true.
    return !(baixados > 0 && geraReceber);
}

// Looks for a product code beginning with 'P' or 'S' that occurs on more than one item row of the
// marked orders, whether in two orders or twice in the same one. A valid Linha narrows the answer
// to products that also occur in that line's order; any other Linha, such as -1, covers all the
// marked orders.
bool TMotorNfVarPed::fVerificaProdutoAvulso(int Linha)
{
    const bool doPedido = Linha >= 0 && Linha < static_cast<int>(pedidos_.size());
    QStringList condicoes;
    // The number in the parameter names is the size of the list before the append, so the first
    // marked order gets :E0, :T0 and :C0 and the next one :E1, :T1 and :C1.
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1)
            condicoes << QStringLiteral("(C.CODEMPRESA = :E%1 AND C.TIPOPEDIDO = :T%1 AND C.CODPEDIDO = :C%1)")
                             .arg(condicoes.size());
    // With no order marked the parentheses of the query would be empty, which is invalid SQL.
    if (condicoes.isEmpty())
        return false;
    TSQLQuery q(conexaoNfVarPed());
    // Cancelled items and orders with FATURADO 'X' are not counted; a null in either column reads
    // as 'N'. The OR list needs its parentheses, or these filters would bind to its first order
    // only.
    q.SQL() << QStringLiteral("SELECT I.CODPROD FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
                              "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO AND I.CODCLIENTE = "
                              "C.CODCLIENTE WHERE (I.CODPROD STARTING WITH 'P' OR I.CODPROD STARTING WITH 'S') AND "
                              "COALESCE(I.CANCELADO, 'N') = 'N' AND COALESCE(C.FATURADO, 'N') <> 'X' AND (")
            << condicoes.join(QStringLiteral(" OR ")) << QStringLiteral(")")
            << (doPedido ? QStringLiteral(" AND I.CODPROD IN (SELECT CODPROD FROM PEDIDOI WHERE CODEMPRESA = :LE AND "
                                          "TIPOPEDIDO = :LT AND CODPEDIDO = :LC)")
                         : QString())
            << QStringLiteral(" GROUP BY I.CODPROD HAVING COUNT(*) > 1");
    // These three parameters exist in the text only when the subquery was added, so they are
    // filled under the same condition.
    if (doPedido) {
        q.ParamByName(QStringLiteral("LE")).SetAsString(pedidos_[Linha].Codempresa);
        q.ParamByName(QStringLiteral("LT")).SetAsString(pedidos_[Linha].Tipopedido);
        q.ParamByName(QStringLiteral("LC")).SetAsString(pedidos_[Linha].Codpedido);
    }
    // Counts marked orders, not rows, to repeat the numbering used when the conditions were built:
    // with rows 0 and 2 marked, row 2 fills :E1. Both loops must keep the same order and the same
    // test.
    int n = 0;
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        q.ParamByName(QStringLiteral("E%1").arg(n)).SetAsString(l.Codempresa);
        q.ParamByName(QStringLiteral("T%1").arg(n)).SetAsString(l.Tipopedido);
        q.ParamByName(QStringLiteral("C%1").arg(n)).SetAsString(l.Codpedido);
        ++n;
    }
    q.Open();
    return !q.IsEmpty();
}

// An empty code passes, as there is no product to check, while a code absent from PRODUTO fails.
// Services, type 'S', pass without a classification; other products need a nonblank CODIGONCM.
bool TMotorNfVarPed::FProdutoTemNCM(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    TSQLQuery q(conexaoNfVarPed());
    // The left join keeps products without a CLASFISC row, so that a service with no
    // classification is still found and accepted.
    q.SQL() << QStringLiteral("SELECT P.TIPOPROD, C.CODIGONCM FROM PRODUTO P LEFT JOIN CLASFISC C ON "
                              "C.CODCLASFIS = P.CODCLASFIS WHERE P.CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return false;
    return q.FieldByName(QStringLiteral("TIPOPROD")).AsString() == QLatin1String("S") ||
           !q.FieldByName(QStringLiteral("CODIGONCM")).AsString().trimmed().isEmpty();
}

// Goes through all the marked orders without stopping at the first problem, so that the
// inconsistency list receives every finding in one pass. The result is false after at least one
// finding.
bool TMotorNfVarPed::FNCMItensValido()
{
    bool valido = true;
    TPedidocDaoImpl dao(conexaoNfVarPed());
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        const std::unique_ptr<TPedidoc> pedido = dao.RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
        // An order that cannot be loaded, or comes without items, is passed over and does not make
        // the result false.
        if (!pedido || !pedido->GetItens())
            continue;
        const TColPedidoi& itens = *pedido->GetItens();
        for (int i = 0; i < itens.Count(); ++i) {
            const TPedidoi* item = itens.GetItem(i);
            const TProduto* produto = item->GetProduto().get();
            // The product's three description fields are joined for the list; an item without a
            // loaded product is reported by its code with an empty text.
            const QString texto = produto ? produto->GetDescricao() + produto->GetDescricao2() + produto->GetDescricao3()
                                          : QString();
            // Presence and validity are tested independently, so one item can add two entries to
            // the list. A product repeated in several items is reported for each of them.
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
            // The code is returned through ncm, which starts empty for each item so that nothing
            // carries over from the one before.
            TProdutoBO::getInstancia()->RetornaNCM(item->GetCodprod(), ncm);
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

// The NF-e check has precedence when both document kinds are in use; the NFS-e check runs only
// when NF-e is off. With neither in use the problem text stays empty and the answer is true.
bool TMotorNfVarPed::FValidaCadastrosDocumentoEletronico()
{
    const QString filial = sessaoAtual::codigoFilial();
    QString problemas;
    if (!UsaNFe_ && UsaNFSe_)
        problemas = TDadosEmissaoFilial::FValidaCadastrosNFSe(conexaoNfVarPed(), filial);
    else if (UsaNFe_)
        problemas = TValidacaoCadastrosNFe::FValidaCadastrosNFe(
            conexaoNfVarPed(), filial, v_.Texto(QStringLiteral("CodCliente")).left(8));
    // An empty text is the sign of success from either check. Otherwise the reasons are shown
    // here, and the caller only has to stop on false.
    if (problemas.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Nota fiscal eletrônica não poderá ser emitida, motivo(s):\r\n") +
                                    problemas,
                                nullptr, QStringLiteral("Operação Cancelada"));
    return false;
}

// Environment "1" is production in the NF-e standard. Missing parameters for the session's branch
// answer false, the same as any other environment.
bool TMotorNfVarPed::FAmbienteProducao()
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    return paranfe && paranfe->GetTipoambiente().trimmed() == QLatin1String("1");
}

// True needs both a row for the state and a rate above zero. A database error is shown to the user
// and then also gives false, so the caller cannot tell a failed query from a state without a rate.
bool TMotorNfVarPed::FEstadoTemAliquota(const QString& Estado)
{
    try {
        TSQLQuery q(conexaoNfVarPed());
        q.SQL() << QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :ESTADO");
        q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("ALIQICM")).AsFloat() > 0;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao buscar a aliquota do cadastro de estado") +
                                    MensagemDe(e));
        return false;
    }
}

// A row for the product is not enough: its service type must be nonblank. Only the first row is
// looked at.
bool TMotorNfVarPed::FProdutoTipoServico(const QString& CodProd)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT CODTIPOSERVICO FROM TIPOSERVICOPRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd.trimmed());
    q.Open();
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("CODTIPOSERVICO")).AsString().trimmed().isEmpty();
}

// A refused item is one whose quantity is zero while its rejected quantity is positive. The answer
// is read from the stored row, not from the quantities held in Item.
bool TMotorNfVarPed::FItemRecusado(const TPedidoi& Item)
{
    try {
        // Databases without the QTDEREPROV column have no refusals to report, and the query below
        // would fail there because it names that column.
        if (!sondasFiscais::FExisteCampo(conexaoNfVarPed(), QStringLiteral("PEDIDOI"), QStringLiteral("QTDEREPROV")))
            return false;
        TSQLQuery q(conexaoNfVarPed());
        // The sequence is part of the key, so two lines with the same product and grade are judged
        // separately.
        q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                  ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = "
                                  ":CODGRADE AND SEQUENCIA = :SEQUENCIA AND QUANTIDADE = 0 AND QTDEREPROV > 0");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Item.GetCodempresa());
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Item.GetTipopedido());
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Item.GetCodpedido());
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Item.GetCodprod());
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Item.GetCodgrade());
        q.ParamByName(QStringLiteral("SEQUENCIA")).SetAsInteger(Item.GetSequencia());
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception& e) {
        // The message carries the class name only for the application's own exception type; others
        // are reported as "Exception". The error is raised again instead of answering false, which
        // would read as an item not refused.
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        throw Exception(QStringLiteral("Houve um problema ao consultar se o item foi recusado.\r") + MensagemDe(e) +
                        QLatin1Char('\r') + QString::fromLatin1(nossa ? nossa->ClassName() : "Exception"));
    }
}

namespace nfvarped_consultas {

// Whether the order has an item not cancelled (of the customer unless the
// screen leaves the customer out) meeting the extra condition.
bool haItemDoPedido(IVisaoNfVarPed& Visao, const QString& Juncao, const QString& Condicao,
                        const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodCliente)
{
    // The customer filter stays on unless the box holds exactly "S", so an empty answer from the
    // screen also keeps it.
    const bool doCliente = Visao.Texto(QStringLiteral("CkDesconsiderarCliente")) != QLatin1String("S");
    TSQLQuery q(conexaoNfVarPed());
    // Juncao and Condicao enter the SQL as text, not as parameters, and the callers here pass
    // fixed literals. Condicao must begin with " AND", and its columns need their table name once
    // a join is present, since PRODUTO also has CODPROD and ALIQIPI.
    q.SQL() << QStringLiteral("SELECT FIRST 1 PEDIDOI.CODPROD FROM PEDIDOI") + Juncao +
                   QStringLiteral(" WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND "
                                  "PEDIDOI.CODPEDIDO = :CODPEDIDO AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'")
            << (doCliente ? QStringLiteral(" AND PEDIDOI.CODCLIENTE = :CODCLIENTE") : QString()) << Condicao;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    // The parameter is part of the text only under this same condition, so both tests must change
    // together.
    if (doCliente)
        q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace nfvarped_consultas

// Needs an operation that charges IPI before any item is examined. An order then qualifies through
// a single item that has a rate of its own, or whose product has a rate or a fixed IPI value.
bool TMotorNfVarPed::FPedidoTemIPI(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                                   const QString& TipoPedido)
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (!operacao || operacao->GetIpi() != QLatin1String("S"))
        return false;
    // With the left join an item whose product is not registered can still qualify by its own
    // rate; an inner join would drop it.
    return haItemDoPedido(v_, QStringLiteral(" LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD"),
                          QStringLiteral(" AND (COALESCE(PEDIDOI.ALIQIPI, 0) > 0 OR COALESCE(PRODUTO.ALIQIPI, 0) > 0 "
                                         "OR COALESCE(PRODUTO.VALORIPI, 0) > 0)"),
                          CodEmpresa, TipoPedido, CodPedido, CodCliente);
}

// Looks for an item without an ISS rate in the given order, then in the marked orders, and falls
// back on the branch's configuration when there is none. True therefore does not prove that such
// an item exists.
bool TMotorNfVarPed::FNFeTemItemICMS(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                                     const QString& TipoPedido)
{
    // A null rate counts as zero, so an item with no ISS rate filled in is taken as subject to
    // ICMS.
    const auto temItemSemIss = [this](const QString& Empresa, const QString& Tipo, const QString& Pedido,
                                      const QString& Cliente) {
        return haItemDoPedido(v_, QString(), QStringLiteral(" AND COALESCE(PEDIDOI.ALIQISS, 0) = 0"), Empresa, Tipo,
                              Pedido, Cliente);
    };
    if (temItemSemIss(CodEmpresa, TipoPedido, CodPedido, CodCliente))
        return true;
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    // The marked orders are searched with the customer on the screen, while the first search used
    // the one passed in. The given order is searched again if it is marked.
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1 && temItemSemIss(l.Codempresa, l.Tipopedido, l.Codpedido, cliente))
            return true;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const bool formularioContinuo = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    // Only a branch in MG that does not use the continuous form for services answers false. MG
    // with "S" gives true, another state gives true, and so does a branch that is not found.
    return !(filial && filial->GetEstado().trimmed() == QLatin1String("MG") && !formularioContinuo);
}

// True means the user declined to go on. Conditions that make the question irrelevant are tested
// first and answer false, so the query and the dialog are reached only when printing is checked,
// the operation is not ISS-exempt and NF-e is in use without NFS-e.
bool TMotorNfVarPed::FRecusaServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido)
{
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S"))
        return false;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (operacao && operacao->GetIsencaoiss() == QLatin1String("S"))
        return false;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Where ISS is shown only when withheld, a zero rate matters only if the branch generates the
    // withholding and the customer withholds ISS. If either is missing, nothing is asked.
    if (paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")) {
        const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
        const std::unique_ptr<TCliente> cliente =
            TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
        if (!(filial && filial->GetGeraRetencaoISS() == 1 && cliente && cliente->GetRetemiss() == QLatin1String("S")))
            return false;
    }
    if (!UsaNFe_ || UsaNFSe_)
        return false;
    TSQLQuery q(conexaoNfVarPed());
    // Here the product register decides what is a service, and a null or negative rate counts as
    // zero. The customer is not part of the filter.
    q.SQL() << QStringLiteral("SELECT PEDIDOI.CODPROD FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
                              "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND "
                              "PEDIDOI.CODPEDIDO = :CODPEDIDO AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND "
                              "PRODUTO.TIPOPROD = 'S' AND COALESCE(PEDIDOI.ALIQISS, 0) <= 0");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    QString codigos;
    for (; !q.Eof(); q.Next())
        codigos += q.FieldByName(QStringLiteral("CODPROD")).AsString() + QStringLiteral(" ,");
    if (codigos.isEmpty())
        return false;
    // Each code was added with " ," after it, so the last character is a surplus comma: "S01 ,S02
    // ," becomes "S01 ,S02 " before the full stop is added.
    codigos.chop(1);
    // The answer is inverted: confirming means continue, which is no refusal.
    return !TMessageUtil::Confirmar(QStringLiteral("Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja "
                                                   "continuar?\rAbaixo o(s) código(s) do(s) serviço(s):\n\r") +
                                    codigos + QLatin1Char('.'));
}

// Tells whether the order has an uncancelled item with a code beginning with 'P' or 'S'. Such
// items are disregarded when all of them are services and the branch issues services on the
// continuous form.
bool TMotorNfVarPed::FPedidoItemAvulsoNFe(const TPedidoc& Pedido)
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
        // One item of another type, or without a loaded product, is enough to end the
        // services-only exception. An unknown product is thus treated as goods.
        if (!item->GetProduto() || item->GetProduto()->GetTipoprod() != QLatin1String("S"))
            soServicos = false;
    }
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    // soServicos starts as true and stays so in an order with no such item, hence the test of
    // avulso beside it. With "S" set, a lone service P001 gives false; adding goods P002 gives
    // true.
    if (avulso && soServicos && paranfe && paranfe->GetNfservformcont() == QLatin1String("S"))
        return false;
    return avulso;
}

// Answers whether the order's receivables were gathered, either in an invoice or in a grouped
// document. The invoice is searched first, and one found there settles the answer without touching
// DOCAGRUPADOS.
bool TMotorNfVarPed::FPedidoDocumentosAgrupados(const QString& CodEmpresa, const QString& CodCliente,
                                                const QString& TipoPedido, const QString& CodPedido)
{
    QString chave = TipoPedido + CodPedido;
    const QString os = PRetornaIdOS(conexaoNfVarPed(), TipoPedido, CodPedido, CodCliente, CodEmpresa);
    // A service order replaces the key built from the order instead of adding a second search, so
    // both lookups below use the "OS" form when there is one.
    if (!os.trimmed().isEmpty())
        chave = QStringLiteral("OS") + FStrZero(os.trimmed(), 8);
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // Only "N" or a missing operation ends the search here, whereas FSemRecebimentosBaixados
    // requires exactly "S"; a blank setting goes on.
    if (!operacao || operacao->GetGerarec() == QLatin1String("N"))
        return false;
    if (!FFaturaPedido(CodEmpresa, CodCliente, chave).isEmpty())
        return true;
    // Grouped receivables are kept only where the installation has them.
    if (!sondasFiscais::FExisteTabela(conexaoNfVarPed(), QStringLiteral("DOCAGRUPADOS")))
        return false;
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT COUNT(CODDOCTO) AS QTDE FROM DOCAGRUPADOS WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PNUMDOCORIG")).SetAsString(chave);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// The exchange discount counts only for an order that has a matching ENCEFAT row and is not marked
// FATURADO 'X'. Without such a row the result is 0, the same as an order with no exchange.
double TMotorNfVarPed::FValorTrocaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT COALESCE(P.DESCONTOTROCA, 0) AS TROCA FROM PEDIDOC P JOIN ENCEFAT E ON "
                              "E.CODEMPRESA = P.CODEMPRESA AND E.TIPOPEDIDO = P.TIPOPEDIDO AND E.CODPEDIDO = "
                              "P.CODPEDIDO AND E.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :CODEMPRESA AND "
                              "P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO AND "
                              "COALESCE(P.FATURADO, 'N') <> 'X'");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TROCA")).AsFloat();
}

// An exchange payment conflicts only with an operation that generates receivables; under any other
// operation, or with an index outside the list, the order passes without a query. Mensagem is
// written only when the result is false.
bool TMotorNfVarPed::FValidaTrocaPedido(int Linha, QString& Mensagem)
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

// Linha must be a valid index, since it is used before any test. Orders of other types and lines
// with a blank code pass at once; for the rest the coupon must exist, have a registered customer
// and match the customer on the screen. Each failure is recorded on the line through recusaPedido.
bool TMotorNfVarPed::FValidaCupomECF(int Linha)
{
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    if (l.Tipopedido != QLatin1String("56") || l.Codpedido.trimmed().isEmpty())
        return true;
    // The closing table has a branch column only in some databases. Where it exists the coupon is
    // restricted to the session's branch, and the parameter is filled under the same flag.
    const bool porFilial = sondasFiscais::FExisteCampo(conexaoNfVarPed(), QStringLiteral("ENCERRA"),
                                                       QStringLiteral("CODEMPRESA"));
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT FIRST 1 E.CODCLIENTE FROM VENDPDV V JOIN ENCERRA E ON E.PDV = V.PDV AND "
                              "E.CUPOM = V.CUPOM")
            << (porFilial ? QStringLiteral(" AND E.CODEMPRESA = :CODEMPRESA") : QString())
            << QStringLiteral(" WHERE V.PDV = :PDV AND V.CUPOM = :CUPOM AND COALESCE(V.CANCELADO, 'N') = 'N' AND "
                              "COALESCE(E.CANCELADO, 'N') = 'N'");
    if (porFilial)
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
    // The order code holds the register in its first two characters and the coupon in the
    // following ones, up to eight: "01000123" gives register "01", widened to 4, and coupon
    // "000123".
    q.ParamByName(QStringLiteral("PDV")).SetAsString(FStrZero(l.Codpedido.left(2), 4));
    q.ParamByName(QStringLiteral("CUPOM")).SetAsString(l.Codpedido.mid(2, 8));
    q.Open();
    if (q.IsEmpty()) {
        recusaPedido(Linha, QStringLiteral("CUPOM NÃO ENCONTRADO"), QStringLiteral("Cupom não encontrado."));
        return false;
    }
    const QString cliente = q.FieldByName(QStringLiteral("CODCLIENTE")).AsString().trimmed();
    // Tested before the comparison with the screen, so that a coupon without a customer gets its
    // own message instead of being reported as belonging to a different one.
    if (cliente.isEmpty()) {
        recusaPedido(Linha, QStringLiteral("CLIENTE NÃO CADASTRADO"),
                     QStringLiteral("O cupom fiscal que você deseja importar não é de um cliente cadastrado."));
        return false;
    }
    if (cliente != v_.Texto(QStringLiteral("CodCliente")).trimmed()) {
        recusaPedido(Linha, QStringLiteral("CLIENTE DIVERGENTE"),
                     QStringLiteral("O cliente do ECF é diferente do cliente que você já informou.\rA importação não "
                                    "será efetuada."));
        return false;
    }
    return true;
}

// One cancelled invoice linked to the order is enough for true, even if another linked invoice is
// still valid.
bool TMotorNfVarPed::FPedidoNFCancelada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT FIRST 1 P.NUMNF FROM NFEPEDI P JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND "
                              "N.NUMNF = P.NUMNF AND N.SERIE = P.SERIE WHERE P.CODEMPRESA = :PCODEMPRESA AND "
                              "P.TIPOPEDIDO = :PTIPOPEDIDO AND P.CODPEDIDO = :PCODPEDIDO AND N.CANCELADO = 'S'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return !q.IsEmpty();
}

// Validation can be skipped only in partner mode after an import has been made, and only for a
// valid line. A cancelled invoice linked to the order brings the validation back; the query runs
// only once the other conditions hold.
bool TMotorNfVarPed::FIgnorarValidacaoPedido(int Linha)
{
    if (!ModoParceiro_ || !ImportacaoRealizada_ || Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return false;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    return !FPedidoNFCancelada(l.Codempresa, l.Tipopedido, l.Codpedido);
}

// Compares the order's financing with the one remembered from earlier calls, and changes that
// memory as it goes, so repeating a call can change later answers. Starting empty: sale A is
// remembered and gives false; sale B then gives true and A stays remembered; A again clears the
// memory and gives false, after which B would be accepted.
bool TMotorNfVarPed::FFinanciamentoDiferente(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODVENDA, TIPOVENDA FROM FINANCIAMENTO WHERE CODEMPRESA = :E AND "
                              "CODVENDA = :C AND TIPOVENDA = :T");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.Open();
    const QString venda = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODVENDA")).AsString();
    // An order without financing gives false and leaves the remembered sale as it is.
    if (venda.trimmed().isEmpty())
        return false;
    // The type is part of the key because the same sale code may occur under different types.
    const QString chave = venda + q.FieldByName(QStringLiteral("TIPOVENDA")).AsString();
    // This test must come before the one for an empty memory: the same sale coming back releases
    // the memory, so that a different financing can take its place.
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
