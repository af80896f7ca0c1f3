/*
 * Builds the list of source documents that a sale or purchase return refers to, and turns it into
 * return lines with their taxes. Marked search rows pass through SelecionaMarcados, which checks
 * them, prorates their amounts and moves them to selecionados_, the state nearly all methods here
 * share. VerificaConfirmacao then tells whether the selection can be confirmed, and
 * TransfereDevolucoes writes it to an item or to a list. CarregaSelecionados goes the other way,
 * rebuilding the selection from an item that already has return lines. Saldo on the search rows
 * falls as quantity is selected and rises again when ExcluiSelecionado removes it.
 */
#include "invoicing/entrydialogs/selection/selecao_documento_origem_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for comparing sums of quantities, where rounding in binary fractions adds up. A total of
// 10.00005 against a limit of 10 still passes; 10.001 does not.
constexpr double kTolerancia = 0.0001;

bool mesmoValor(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Share of an amount for part of the quantity, rounded to cents: 10.00 on 3 units gives 3.33 for 1
// unit. Zero or negative amounts give 0 and skip the division.
double parte(double Valor, double Quantidade, double Divisor)
{
    return Valor > 0 ? TFuncoes::Arredondar(2, TFuncoes::Dividir(Quantidade * Valor, Divisor)) : 0;
}

// Identity of a source line, used both to merge selections and to give balance back. Tipo is
// trimmed on both sides because IncluiSelecionado stores it trimmed while the search rows may
// still carry padding.
bool mesmaOrigem(const TLinhaOrigemDevolucao& a, const TLinhaOrigemDevolucao& b)
{
    return a.Tipo.trimmed() == b.Tipo.trimmed() && a.Documento == b.Documento && a.CodEstoque == b.CodEstoque &&
           a.IdItemOrigem == b.IdItemOrigem;
}

}  // namespace

// Conexao may be null: the methods that use conexao_ test it first and then skip the database
// check or fall back to a default.
TSelecaoDocumentoOrigemBO::TSelecaoDocumentoOrigemBO(TSQLConnection* Conexao, TConfiguracao Configuracao)
    : conexao_(Conexao), cfg_(std::move(Configuracao))
{
}

// Copy of the row with its tax amounts cut down to the returned quantity. Only amounts and bases
// are scaled; rates, CST codes and unit price hold for any quantity. With QtdeTotal 4, Quantidade
// 1 and ValorST 10.00, the copy has ValorST 2.50.
TLinhaOrigemDevolucao TSelecaoDocumentoOrigemBO::Proporcional(const TLinhaOrigemDevolucao& Linha, double Quantidade)
{
    TLinhaOrigemDevolucao r = Linha;
    r.QtdDevolvida = Quantidade;
    // A full return keeps the document's amounts untouched, so no rounding can move them away from
    // the source.
    if (mesmoValor(Linha.QtdeTotal, Quantidade))
        return r;
    const double d = Linha.QtdeTotal;
    // A new amount or base that depends on quantity has to join this list, or a partial return
    // would carry the full value of the source line.
    for (double* v : {&r.VlrICMSDiferido, &r.ValorIPI, &r.BaseIPI, &r.ValorPIS, &r.BasePIS, &r.ValorCOFINS,
                      &r.BaseCOFINS, &r.BaseST, &r.ValorST, &r.BaseDest, &r.VlrFCPUfDest, &r.VlrIcmsUfDest,
                      &r.VlrIcmsUfOrig, &r.BaseFCP, &r.ValorFCP, &r.BaseFCPST, &r.ValorFCPST})
        *v = parte(*v, Quantidade, d);
    return r;
}

// Counts Quantidade, the quantity already moved to the selection, not QtdDevolvida, which is the
// figure typed on a search row.
double TSelecaoDocumentoOrigemBO::TotalSelecionado() const
{
    double total = 0;
    for (const TLinhaOrigemDevolucao& s : selecionados_)
        total += s.Quantidade;
    return total;
}

// Quantity of this source line that is already selected. The stock code takes part in the match
// only when the row's TipoEstoque is "Lote", so that two lots of the same document line are
// counted apart; for other kinds the same line with another stock code still counts.
double TSelecaoDocumentoOrigemBO::QtdJaSelecionada(const TLinhaOrigemDevolucao& Item) const
{
    double total = 0;
    for (const TLinhaOrigemDevolucao& s : selecionados_)
        if (s.Documento.trimmed() == Item.Documento.trimmed() && mesmoValor(s.PrecoVenda, Item.PrecoVenda) &&
            s.CodProd.trimmed() == Item.CodProd.trimmed() && s.IdItemOrigem == Item.IdItemOrigem &&
            (Item.TipoEstoque != QLatin1String("Lote") || s.CodEstoque == Item.CodEstoque))
            total += s.Quantidade;
    return total;
}

// Moves the marked rows to the selection and answers whether all of them went through. Checks on
// the whole set come first, before anything is moved; checks on a single row run while moving. A
// row refused in that second stage therefore leaves the rows before it selected, with their Saldo
// already reduced.
bool TSelecaoDocumentoOrigemBO::SelecionaMarcados(QList<TLinhaOrigemDevolucao>& Resultado, int LinhaAtual)
{
    // Cleared on each call, so that after a false answer the flag says whether this call failed
    // because of NF-e status or for another reason.
    notasNaoAutorizadas_ = false;
    if (Resultado.isEmpty())
        return false;
    // First pass: only reads. It totals the marked quantities and refuses a marked row without
    // quantity while the selection is still unchanged.
    double marcado = 0;
    bool algum = false;
    for (const TLinhaOrigemDevolucao& r : Resultado)
        if (r.Selecionado) {
            algum = true;
            if (std::fabs(r.QtdDevolvida) < 1e-12) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Favor informar quantidade a devolver para todos os documentos selecionados."));
                return false;
            }
            marcado += r.QtdDevolvida;
        }
    if (!algum) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor selecionar pelo menos um documento."));
        return false;
    }
    if (cfg_.DevolucaoVenda) {
        // An index out of range falls back to the first row, which exists because an empty list
        // has already returned. The pending delivery is checked for this one row, not for each
        // marked row.
        const TLinhaOrigemDevolucao& atual = Resultado[LinhaAtual >= 0 && LinhaAtual < Resultado.size() ? LinhaAtual : 0];
        if (!PermiteEntregaPendente(atual.Documento, atual.Tipo))
            return false;
    }
    // The limit covers earlier selections too: for an item of 10 with 6 already selected, marking
    // 5 gives 11 and is refused, while marking 4 fits exactly.
    if (marcado + TotalSelecionado() - cfg_.QuantidadeItem > kTolerancia) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade selecionada ultrapassa a quantidade informada para o "
                                                   "item."));
        return false;
    }
    QString naoAutorizadas;
    // Second pass: each row is checked and moved before the next one is looked at, so a row is
    // also compared with those that entered in this same call.
    for (TLinhaOrigemDevolucao& r : Resultado) {
        if (!r.Selecionado)
            continue;
        // All sources end up in one return item, which has a single price, CST, CSOSN, ICMS rate
        // and base percentage. Comparing with the last selected row is enough to chain the check
        // from row to row. A zero price or a blank CST or CSOSN on that selected row skips its
        // comparison; the rate and the base percentage are always compared.
        if (!selecionados_.isEmpty()) {
            const TLinhaOrigemDevolucao& s = selecionados_.last();
            QString diferenca;
            if (s.PrecoVenda > 0 && !mesmoValor(s.PrecoVenda, r.PrecoVenda))
                diferenca = QStringLiteral(
                    "Foram selecionados documentos de origem cujos valor unitário estão diferentes.\rNão será "
                    "possível referenciar todos os documentos em um mesmo item.\rRealize a digitação do item de "
                    "forma separada, repetindo o mesmo na nota fiscal.");
            else if (!s.CSTICMS.isEmpty() && s.CSTICMS != r.CSTICMS)
                diferenca = QStringLiteral(
                    "Foram selecionados documentos de origem cujos CSTs estão diferentes.\rNão será possível "
                    "referenciar todos os documentos em um mesmo item.\rRealize a digitação do item de forma "
                    "separada, repetindo o mesmo na nota fiscal.");
            else if (!s.CSOSN.isEmpty() && s.CSOSN != r.CSOSN)
                diferenca = QStringLiteral(
                    "Foram selecionados documentos de origem cujos CSOSN estão diferentes.\rNão será possível "
                    "referenciar todos os documentos em um mesmo item.\rRealize a digitação do item de forma "
                    "separada, repetindo o mesmo na nota fiscal.");
            else if (!mesmoValor(s.AliqICMS, r.AliqICMS))
                diferenca = QStringLiteral(
                    "Foram selecionados documentos de origem cujas alíquotas de ICMS estão diferentes.\rNão será "
                    "possível referenciar todos os documentos em um mesmo item.\rRealize a digitação do item de "
                    "forma separada, repetindo o mesmo na nota fiscal.");
            else if (!mesmoValor(s.PercBaseICMS, r.PercBaseICMS))
                diferenca = QStringLiteral(
                    "Foram selecionados documentos de origem cujos percentuais de Base do ICMS estão diferentes.\r"
                    "Não será possível referenciar todos os documentos em um mesmo item.\rRealize a digitação do "
                    "item de forma separada, repetindo o mesmo na nota fiscal.");
            if (!diferenca.isEmpty()) {
                TMessageUtil::MostrarAlerta(diferenca);
                return false;
            }
        }
        const double q = r.QtdDevolvida;
        // The row's own balance is a separate limit from the item's quantity: an item of 10 may be
        // within its total while this document has only 3 left. The refused row is unmarked and
        // its quantity zeroed, so the user has to enter it again.
        if (q - r.Saldo > kTolerancia) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Quantidade de devolução informada é maior que o saldo."));
            r.QtdDevolvida = 0;
            r.Selecionado = false;
            return false;
        }
        // For products sold only in whole units, 2.5 differs from its truncated value 2 and is
        // refused, while 2 passes.
        if (!cfg_.PermiteFracionado && !mesmoValor(q, std::trunc(q))) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Este produto não pode ser fracionado."));
            r.QtdDevolvida = 0;
            r.Selecionado = false;
            return false;
        }
        // The amounts are prorated once, here.
        IncluiSelecionado(Proporcional(r, q), q, false);
        // The balance drops by what was moved and the mark is cleared, so a second call cannot
        // move the same quantity again. ExcluiSelecionado is the counterpart that adds it back.
        r.Saldo -= q;
        r.QtdDevolvida = 0;
        r.Selecionado = false;
        // Only sale returns whose source text contains "Nota Fiscal" have their status read. The
        // numbers are collected so that one message can name every refused invoice of the call.
        if (cfg_.DevolucaoVenda && r.TipoDocOrigem.contains(QLatin1String("Nota Fiscal")) &&
            NFeNaoAutorizada(r.Documento, r.SerieNf))
            naoAutorizadas += r.Documento + QLatin1Char(',');
    }
    if (!naoAutorizadas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("As Notas Fiscais relacionadas a seguir não estão "
                                                   "\"Autorizadas\".\r") +
                                    naoAutorizadas + QStringLiteral("\r") +
                                    QStringLiteral("Verifique a rotina de \"Pesquisa Status NF-e\"."));
        // One unauthorised invoice drops the entire selection, including rows chosen in earlier
        // calls. The flag lets the caller tell this outcome from the other refusals.
        selecionados_.clear();
        notasNaoAutorizadas_ = true;
        return false;
    }
    return true;
}

// Status "A" and "G" are accepted as authorised; anything else, an empty status included, counts
// as not authorised.
bool TSelecaoDocumentoOrigemBO::NFeNaoAutorizada(const QString& Numero, const QString& Serie) const
{
    // Without a database there is no NF-e to read.
    if (!conexao_)
        return false;
    const QString status = TComplnfeDao(conexao_).StatusDaNota(cfg_.CodEmpresa, Numero, Serie);
    return status != QLatin1String("A") && status != QLatin1String("G");
}

// Decides whether a sale return may go on while the product still has a delivery pending on the
// source document. True without a message means that the control does not apply: not a sale
// return, no database, delivery control not set to "S", or nothing pending.
bool TSelecaoDocumentoOrigemBO::PermiteEntregaPendente(const QString& Documento, const QString& Tipo) const
{
    if (!cfg_.DevolucaoVenda || !conexao_)
        return true;
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao_);
    const auto parafat = parametros->RetornaParafat();
    if (!parafat || parafat->GetUtilizacontroleentrega().trimmed() != QLatin1String("S"))
        return true;
    if (!TDevolucaoVendaBO::getInstancia()->ProdutoPossuiEntregaPendente(cfg_.CodProd, Documento, Tipo))
        return true;
    const QString texto = QStringLiteral("Existe entrega pendente para o produto \"") + cfg_.TextoProduto +
                          QStringLiteral("\" no pedido \"") + Documento + QStringLiteral("\".");
    const QString cancelamento = texto + QStringLiteral("\r") + QStringLiteral("Faça o cancelamento da entrega no ") +
                                 QStringLiteral("módulo Dravelin e em seguida faça a devolução desse item.");
    const auto entrega = parametros->RetornaParamentrega();
    // Without delivery parameters incluiTroca is false and the next test returns, so entrega is
    // never null when it is read further down.
    const bool incluiTroca = entrega && entrega->GetIncluiitemdetroca().trimmed() == QLatin1String("S");
    const int abate = entrega ? entrega->GetABATEITEMDETROCA() : 0;
    // When exchanged items are not included in the delivery, or are not deducted from it, the
    // pending delivery blocks the return until it is cancelled.
    if (!incluiTroca || abate == 0) {
        TMessageUtil::MostrarAlerta(cancelamento);
        return false;
    }
    // From here incluiTroca holds and abate is not 0; only the value 1 leads to the rule below,
    // other values let the return through.
    if (abate != 1)
        return true;
    // Rule 1 warns and continues, rule 2 blocks, rule 3 leaves the answer to a manager's release,
    // and any other value continues without a message.
    switch (entrega->GetREGRAQTDINFORMADAMENORTROCADA()) {
    case 1:
        TMessageUtil::MostrarAlerta(texto);
        return true;
    case 2:
        TMessageUtil::MostrarAlerta(cancelamento);
        return false;
    case 3:
        TMessageUtil::MostrarAlerta(texto + QStringLiteral("\r") + QStringLiteral("Informe a senha alçada para continuar."));
        return ILiberacaoGerente::SolicitaRegistrada(true).Liberado;
    default:
        return true;
    }
}

// Adds a quantity of a source line to the selection, merging it with the entry of the same origin
// and product if there is one. With Proporcionar the amounts in Item are those of the whole source
// line and are prorated here; without it they must already match Quantidade, as the rows from
// SelecionaMarcados do.
void TSelecaoDocumentoOrigemBO::IncluiSelecionado(const TLinhaOrigemDevolucao& Item, double Quantidade,
                                                  bool Proporcionar)
{
    const double d = Item.QtdeTotal;
    TLinhaOrigemDevolucao* linha = nullptr;
    // Selecting 2 and later 3 units of the same line leaves one entry with 5, not two entries.
    for (TLinhaOrigemDevolucao& s : selecionados_)
        if (mesmaOrigem(s, Item) && s.CodProd == Item.CodProd)
            linha = &s;
    if (!linha) {
        TLinhaOrigemDevolucao nova = Item;
        nova.Tipo = Item.Tipo.trimmed();
        // The copy brings the search row's working figures along. Quantity starts at 0 because it
        // is added below for new and existing entries alike.
        nova.Quantidade = 0;
        nova.QtdDevolvida = 0;
        nova.Saldo = 0;
        nova.Selecionado = false;
        nova.QtdeTotal = Item.QtdeTotal;
        // The grade set for the item wins over the source line's grade, except when returning by
        // document, where the lines may belong to different products and each keeps its own.
        if (!cfg_.PorDocumento && !cfg_.CodGrade.isEmpty())
            nova.CodGrade = cfg_.CodGrade;
        else
            nova.CodGrade = gradeDoItem(Item);
        // PIS and COFINS follow the product's own register.
        nova.CSTPIS = QStringLiteral("99");
        nova.AliqPIS = 0;
        nova.CSTCOFINS = QStringLiteral("99");
        nova.AliqCOFINS = 0;
        // CST "99" with rate 0 stays when there is no database, no product or no detail. PIS and
        // COFINS are replaced separately, each only if the product has its CST filled in, so a
        // rate never comes without its code.
        if (conexao_) {
            const std::unique_ptr<TProduto> produto =
                TProdutoDaoImpl(conexao_).RetornaProduto(Item.CodProd, sessaoAtual::codigoFilial(), true);
            if (produto) {
                nova.Produto = produto->GetDescricao();
                if (const TProdutodetalhe* det = produto->GetProdutodetalhe()) {
                    if (!det->GetPis_cst().trimmed().isEmpty()) {
                        nova.CSTPIS = det->GetPis_cst();
                        nova.AliqPIS = det->GetAliqpis();
                    }
                    if (!det->GetCofins_cst().trimmed().isEmpty()) {
                        nova.CSTCOFINS = det->GetCofins_cst();
                        nova.AliqCOFINS = det->GetAliqcofins();
                    }
                }
            }
        }
        // These are the ten fields summed at the end of the method. Left at their copied values
        // they would count twice on a new entry: a ValorST of 3.33 would become 6.66.
        for (double* v : {&nova.BaseST, &nova.ValorST, &nova.BaseDest, &nova.VlrFCPUfDest, &nova.VlrIcmsUfDest,
                          &nova.VlrIcmsUfOrig, &nova.BaseFCPST, &nova.ValorFCPST, &nova.BaseFCP, &nova.ValorFCP})
            *v = 0;
        selecionados_.append(nova);
        // The pointer is taken after the append, since growing the list can move its elements; it
        // is valid only while the list is not changed again.
        linha = &selecionados_.last();
    }
    linha->Quantidade += Quantidade;
    const auto soma = [&](double TLinhaOrigemDevolucao::*Campo) {
        const double v = Item.*Campo;
        // Example with Proporcionar: ValorST 10.00 on 4 units, with 3 returned, adds 10 / 4 * 3 =
        // 7.50. Prorating rows that Proporcional has already reduced would shrink them twice.
        linha->*Campo += Proporcionar ? TFuncoes::Arredondar(2, TFuncoes::Dividir(v, d) * Quantidade) : v;
    };
    for (auto campo : {&TLinhaOrigemDevolucao::BaseST, &TLinhaOrigemDevolucao::ValorST, &TLinhaOrigemDevolucao::BaseDest,
                       &TLinhaOrigemDevolucao::VlrFCPUfDest, &TLinhaOrigemDevolucao::VlrIcmsUfDest,
                       &TLinhaOrigemDevolucao::VlrIcmsUfOrig, &TLinhaOrigemDevolucao::BaseFCPST,
                       &TLinhaOrigemDevolucao::ValorFCPST, &TLinhaOrigemDevolucao::BaseFCP,
                       &TLinhaOrigemDevolucao::ValorFCP})
        soma(campo);
}

// Finds the grade code to store: blank or "0000" means no grade and gives "0000". Without a
// database the row's code is returned as it is, since it cannot be looked up.
QString TSelecaoDocumentoOrigemBO::gradeDoItem(const TLinhaOrigemDevolucao& Item) const
{
    const QString padrao = QStringLiteral("0000");
    const QString codigo = Item.CodGrade.trimmed();
    if (codigo.isEmpty() || codigo == padrao)
        return padrao;
    if (!conexao_)
        return Item.CodGrade;
    if (const std::unique_ptr<grades::TGrade> grade = grades::TGradeDaoImpl(conexao_).RetornarPorCodigo(codigo);
        grade && !grade->GetCodgrade().trimmed().isEmpty())
        return grade->GetCodgrade();
    // A composed grade is not in the grade register: the product's own grade
    // line names it.
    if (Item.TipoEstoque == QLatin1String("Grade Composta"))
        if (const std::unique_ptr<grades::TProdgrade> linha =
                grades::TProdgradeDaoImpl(conexao_).RetornaGrade(Item.CodProd, codigo);
            linha && !linha->GetCodgrade().trimmed().isEmpty())
            return linha->GetCodgrade();
    // A code found in neither place is replaced by the no-grade code instead of being passed on.
    return padrao;
}

// Removes one entry and returns its quantity to the matching search rows, if they are still
// listed. An index outside the selection changes nothing.
void TSelecaoDocumentoOrigemBO::ExcluiSelecionado(int Indice, QList<TLinhaOrigemDevolucao>& Resultado)
{
    if (Indice < 0 || Indice >= selecionados_.size())
        return;
    // Taken by value, because the entry leaves the list before its quantity is used. The product
    // is compared only when returning by document; otherwise the origin alone identifies the row.
    const TLinhaOrigemDevolucao s = selecionados_.takeAt(Indice);
    for (TLinhaOrigemDevolucao& r : Resultado)
        if (mesmaOrigem(r, s) && (!cfg_.PorDocumento || r.CodProd == s.CodProd))
            r.Saldo += s.Quantidade;
}

// Fills the rows with the given price in list order until the item's quantity is covered, then
// moves them through SelecionaMarcados, so the usual checks still apply. For an item of 10 and
// balances of 4 and 8, the rows get 4 and 6.
bool TSelecaoDocumentoOrigemBO::DistribuiAutomatico(QList<TLinhaOrigemDevolucao>& Resultado, double Preco)
{
    double a = cfg_.QuantidadeItem;
    for (TLinhaOrigemDevolucao& r : Resultado) {
        // The comparison is exact, so Preco should be a value taken from the rows themselves and
        // not one rounded or typed again.
        if (r.PrecoVenda != Preco)
            continue;
        if (r.Saldo >= a) {
            r.QtdDevolvida = a;
            r.Selecionado = true;
            break;
        }
        r.QtdDevolvida = r.Saldo;
        r.Selecionado = true;
        a -= r.Saldo;
    }
    const bool movidos = SelecionaMarcados(Resultado);
    // The search rows are discarded whether or not the move succeeded; the caller must not rely on
    // them afterwards.
    Resultado.clear();
    return movidos;
}

// An empty answer means that the selection can be confirmed; otherwise it is the message to show.
// The method itself shows nothing.
QString TSelecaoDocumentoOrigemBO::VerificaConfirmacao() const
{
    if (selecionados_.isEmpty())
        return cfg_.DevolucaoVenda ? QStringLiteral("Nenhum documento foi selecionado para a devolução, caso não saiba "
                                                   "qual o documento de origem, utilize a opção \"Origem não "
                                                   "identificada\".")
                                   : QStringLiteral("Nenhum documento foi selecionado para a devolução.");
    const double total = TotalSelecionado();
    // Selecting 8 for an item of 10 is reported as short. A return by document has no such
    // minimum, and an excess is handled earlier, in SelecionaMarcados.
    if (!cfg_.PorDocumento && cfg_.QuantidadeItem - total > kTolerancia)
        return QStringLiteral("Quantidade total dos documentos de origem selecionados é menor que a quantidade a ser "
                              "devolvida informada para o item.\r\rQuantidade informada: ") +
               QString::number(cfg_.QuantidadeItem) + QStringLiteral("\rQuantidade selecionada: ") +
               QString::number(total);
    return {};
}

// Turns the document description into its two-letter code; DescricaoTipoDocumento does the
// reverse, so the two must be changed together. Text that matches nothing, an empty one included,
// becomes "PD".
QString TSelecaoDocumentoOrigemBO::TipoDoctoOrigem(const QString& Descricao, bool DevolucaoVenda)
{
    QString texto = Descricao;
    // Only a to z are raised; accented letters stay as they are. That is why the text searched for
    // below has a lower-case "ó": "Nota Fiscal Própria" becomes "NOTA FISCAL PRóPRIA".
    for (QChar& c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
    // Has to come before the "NOTA FISCAL" test, which the same description would also meet,
    // giving "NF" or "NE" instead of "NP".
    if (texto.contains(QStringLiteral("PRóPRIA")))
        return QStringLiteral("NP");
    if (texto.contains(QStringLiteral("NOTA FISCAL")))
        return DevolucaoVenda ? QStringLiteral("NF") : QStringLiteral("NE");
    if (texto.contains(QStringLiteral("CUPOM")))
        return QStringLiteral("CF");
    if (texto.contains(QStringLiteral("NFC-E")))
        return QStringLiteral("NC");
    if (texto.contains(QStringLiteral("SAT")))
        return QStringLiteral("ST");
    return QStringLiteral("PD");
}

// Ascending order by the key that Chave extracts. The sort is stable, so rows with equal keys keep
// their previous order, and sorting by one column after another builds a combined order. Keys that
// QVariant cannot order are not "less" and so do not count as smaller.
void TSelecaoDocumentoOrigemBO::Ordena(QList<TLinhaOrigemDevolucao>& Linhas, const TChaveOrdem& Chave)
{
    std::stable_sort(Linhas.begin(), Linhas.end(), [&](const TLinhaOrigemDevolucao& a, const TLinhaOrigemDevolucao& b) {
        return QVariant::compare(Chave(a), Chave(b)) == QPartialOrdering::Less;
    });
}

// "NF" and "NE" share one text; TipoDoctoOrigem tells them apart again by the kind of return. For
// "PD" the series decides: "51" is an order, any other a PDV. An unknown code gives an empty text.
QString TSelecaoDocumentoOrigemBO::DescricaoTipoDocumento(const QString& Tipo, const QString& Serie)
{
    if (Tipo == QLatin1String("NP"))
        return QStringLiteral("Nota Fiscal Própria");
    if (Tipo == QLatin1String("NF") || Tipo == QLatin1String("NE"))
        return QStringLiteral("Nota Fiscal");
    if (Tipo == QLatin1String("PD"))
        return Serie == QLatin1String("51") ? QStringLiteral("Pedido") : QStringLiteral("PDV");
    if (Tipo == QLatin1String("CF"))
        return QStringLiteral("Cupom Fiscal");
    if (Tipo == QLatin1String("NC"))
        return QStringLiteral("NFC-e");
    if (Tipo == QLatin1String("ST"))
        return QStringLiteral("CF-e/SAT");
    return {};
}

QString TSelecaoDocumentoOrigemBO::letraEstoque(const QString& CodProd) const
{
    const std::unique_ptr<TProduto> produto =
        conexao_ ? TProdutoDaoImpl(conexao_).RetornaProduto(CodProd, sessaoAtual::codigoFilial()) : nullptr;
    // A product that cannot be read is treated as type 2, which gives "N".
    const int tipo = produto ? produto->GetTipoEstoque() : 2;
    if (tipo >= 3)
        return QStringLiteral("G");
    if (tipo == 1)
        return QStringLiteral("S");
    return tipo == 0 ? QStringLiteral("L") : QStringLiteral("N");
}

// Creates the return line for one selected entry and hands its ownership to the caller; both
// callers wrap it in a shared_ptr at once. With an Item the order's keys and the product come from
// it, and an item without a sale gets blank order keys; without one, company, product and grade
// come from the entry.
TPedidoidevolucao* TSelecaoDocumentoOrigemBO::novaLinha(const TLinhaOrigemDevolucao& s, const TItem* Item)
{
    auto* l = new TPedidoidevolucao();
    const TPedidoc* cab = Item && Item->GetVenda() ? Item->GetVenda()->vCabecalho.get() : nullptr;
    if (Item) {
        l->SetCodempresa(cab ? cab->GetCodempresa() : QString());
        l->SetTipopedido(cab ? cab->GetTipopedido() : QString());
        l->SetCodpedido(cab ? cab->GetCodpedido() : QString());
        l->SetCodprod(Item->GetProduto() ? Item->GetProduto()->GetCodprod() : s.CodProd);
        l->SetSequencia(Item->GetSequencial());
        l->SetId_item(Item->GetIdItem());
        l->SetCodgrade(cfg_.CodGrade.isEmpty() ? s.CodGrade : cfg_.CodGrade);
    } else {
        l->SetCodempresa(s.CodEmpresa);
        l->SetCodprod(s.CodProd);
        l->SetCodgrade(s.CodGrade);
    }
    l->SetId_itemOrigem(s.IdItemOrigem);
    l->SetQuantidadeOrigem(s.QtdeTotal);
    if (!cfg_.DevolucaoVenda && !s.FornecDocOrigem.trimmed().isEmpty())
        l->SetForneceDoctoOrigem(s.FornecDocOrigem);
    QString letra;
    // The item's loaded product saves a database read; letraEstoque is used when there is no item
    // or it has no product.
    if (Item && Item->GetProduto()) {
        const int tipo = Item->GetProduto()->GetTipoEstoque();
        letra = tipo >= 3 ? QStringLiteral("G") : tipo == 1 ? QStringLiteral("S") : tipo == 2 ? QStringLiteral("N")
                                                                                               : QStringLiteral("L");
    } else {
        letra = letraEstoque(s.CodProd);
    }
    l->SetTipoEstoque(letra);
    // For "G" and "N" only the first four characters of the stock code are kept; "S" and "L" need
    // the whole code.
    l->SetCodEstoque(letra == QLatin1String("G") || letra == QLatin1String("N") ? s.CodEstoque.left(4) : s.CodEstoque);
    l->SetQuantidade(s.Quantidade);
    l->SetPreco(s.PrecoVenda);
    l->SetDesconto(s.Desconto);
    l->SetDoctoOrigem(s.Documento);
    l->SetCompDoctoOrigem(s.Tipo);
    l->SetUnidade(s.Unidade);
    l->SetTipoDoctoOrigem(TipoDoctoOrigem(s.TipoDocOrigem, cfg_.DevolucaoVenda));
    // Called once product, document and quantity are on the line, and before the taxes are
    // written, so for the fields set below the values of the selected entry are the ones that
    // remain.
    if (cfg_.DevolucaoVenda)
        TDevolucaoVendaBO::getInstancia()->CarregaDadosOrigem(*l);
    else if (cfg_.DevolucaoCompra)
        TDevolucaoCompraBO::getInstancia()->CompletaItemDevolucao(*l);
    TImposto& imp = *l->GetImpostos();
    TICMS& icms = *imp.GetICMS();
    icms.SetCST(s.CSTICMS);
    icms.SetPercDiferimento(s.PercDiferimento);
    icms.SetVlrICMSDiferido(s.VlrICMSDiferido);
    icms.SetCSOSN(s.CSOSN);
    icms.SetAliquota(s.AliqICMS);
    icms.SetBasePerc(s.PercBaseICMS);
    imp.SetCFOP(s.CFOP);
    imp.GetIPI()->SetAliquota(s.AliqIPI);
    imp.GetIPI()->SetValor(s.ValorIPI);
    imp.GetIPI()->SetCST(s.CSTIPI);
    imp.GetIPI()->SetBase(s.BaseIPI);
    imp.GetPIS()->SetAliquota(s.AliqPIS);
    imp.GetPIS()->SetValor(s.ValorPIS);
    imp.GetPIS()->SetCST(s.CSTPIS);
    imp.GetPIS()->SetBase(s.BasePIS);
    imp.GetCOFINS()->SetAliquota(s.AliqCOFINS);
    imp.GetCOFINS()->SetValor(s.ValorCOFINS);
    imp.GetCOFINS()->SetCST(s.CSTCOFINS);
    imp.GetCOFINS()->SetBase(s.BaseCOFINS);
    icms.SetAliquotaICMSST(s.AliqST);
    icms.SetBaseICMSST(s.BaseST);
    icms.SetValorICMSST(s.ValorST);
    icms.SetPercMVAICMSST(s.PercMVAST);
    icms.GetFCPST()->SetValor(s.ValorFCPST);
    icms.GetFCPST()->SetBase(s.BaseFCPST);
    icms.GetFCPST()->SetAliquota(s.AliqFCPST);
    icms.GetFCP()->SetAliquota(s.AliqFCP);
    icms.GetFCP()->SetBase(s.BaseFCP);
    icms.GetFCP()->SetValor(s.ValorFCP);
    icms.SetBaseDest(s.BaseDest);
    icms.SetAliqFCPUFDest(s.AliqFCPUfDest);
    icms.SetAliqIcmsUfDest(s.AliqIcmsUfDest);
    icms.SetAliqIcmsInter(s.AliqIcmsInter);
    icms.SetAliqIcmsOpInterestadual(s.AliqIcmsOpInterestadual);
    icms.SetVlrFCPUFDest(s.VlrFCPUfDest);
    icms.SetVlrIcmsUfDest(s.VlrIcmsUfDest);
    icms.SetVlrIcmsUfOrig(s.VlrIcmsUfOrig);
    if (s.VlrPautaFiscal > 0.001)
        l->SetVlrPautaFiscal(s.VlrPautaFiscal);
    return l;
}

// The item's FCP is that of the rows confirmed: a second confirmation of the
// same selection gives the same values, never their double.
void TSelecaoDocumentoOrigemBO::TransfereDevolucoes(TItem& Item)
{
    // A new list replaces the item's previous one at the end, and the FCP totals start from zero,
    // so nothing from an earlier confirmation is carried over.
    auto lista = std::make_shared<TColPedidoidevolucao>();
    TICMS& icms = *Item.GetImpostos()->GetICMS();
    TFCP& fcp = *icms.GetFCP();
    TFCP& fcpSt = *icms.GetFCPST();
    double valor = 0, base = 0, valorSt = 0, baseSt = 0;
    for (const TLinhaOrigemDevolucao& s : selecionados_) {
        std::shared_ptr<TPedidoidevolucao> linha(novaLinha(s, &Item));
        valor += s.ValorFCP;
        base += s.BaseFCP;
        valorSt += s.ValorFCPST;
        baseSt += s.BaseFCPST;
        // Rates cannot be summed, so the last entry's rates stay on the item; the returned FCP
        // rate is corrected after the loop if the totals disagree with it.
        fcp.SetAliquota(s.AliqFCP);
        fcpSt.SetAliquota(s.AliqFCPST);
        icms.SetPercMVAICMSST(s.PercMVAST);
        fcp.SetAliquotaDevol(s.AliqFCP);
        lista->Adiciona(linha);
        verificaChaveNFEntrada(*linha);
    }
    fcp.SetValor(valor);
    fcp.SetBase(base);
    fcpSt.SetValor(valorSt);
    fcpSt.SetBase(baseSt);
    fcp.SetValorDevol(valor);
    fcp.SetBaseDevol(base);
    // Effective rate of all entries together. With 2.00 on a base of 100 and 4.00 on another 100,
    // the last rate is 4 but 6 / 200 * 100 gives 3, and 3 is stored. A last rate of zero is left
    // as it is.
    const double taxa = TFuncoes::Dividir(valor, base) * 100;
    if (std::fabs(fcp.GetAliquotaDevol()) > 0.001 && std::fabs(fcp.GetAliquotaDevol() - taxa) > 0.001)
        fcp.SetAliquotaDevol(taxa);
    Item.SetDevolucaoItens(lista);
}

void TSelecaoDocumentoOrigemBO::TransfereDevolucoes(TColPedidoidevolucao& Lista)
{
    // Unlike the version for an item, this one appends to the caller's list without emptying it.
    // Each line carries its own returned FCP, copied from its normal FCP, since there is no item
    // to hold a total.
    for (const TLinhaOrigemDevolucao& s : selecionados_) {
        std::shared_ptr<TPedidoidevolucao> linha(novaLinha(s, nullptr));
        TFCP& fcp = *linha->GetImpostos()->GetICMS()->GetFCP();
        fcp.SetValorDevol(fcp.GetValor());
        fcp.SetBaseDevol(fcp.GetBase());
        fcp.SetAliquotaDevol(fcp.GetAliquota());
        Lista.Adiciona(linha);
        verificaChaveNFEntrada(*linha);
    }
}

// Warns about an inbound invoice that has no access key, but does not stop the return. The CFOP is
// compared as text: "5202" sorts before "6000" and is skipped, "6202" is checked, and an empty
// CFOP is skipped too.
void TSelecaoDocumentoOrigemBO::verificaChaveNFEntrada(const TPedidoidevolucao& Linha) const
{
    if (!cfg_.DevolucaoCompra || cfg_.CFOP1 < QLatin1String("6000") || !conexao_)
        return;
    if (TNfentrcDao(conexao_).ChaveNfeDaNota(Linha.GetDoctoOrigem(), Linha.GetCompDoctoOrigem(),
                                             sessaoAtual::codigoFilial())
            .isEmpty())
        TMessageUtil::MostrarInformacao(QStringLiteral("A nota fiscal de entrada ") + Linha.GetDoctoOrigem() +
                                        QStringLiteral(" a ser devolvida ") +
                                        QStringLiteral("está sem chave de acesso em seu lançamento, assim podendo "
                                                       "causar rejeição na transmissão."));
}

// Rebuilds the selection from the item's return lines, replacing what was selected. An item
// without such lines leaves the selection empty.
void TSelecaoDocumentoOrigemBO::CarregaSelecionados(const TItem& Item)
{
    selecionados_.clear();
    const auto& linhas = Item.GetDevolucaoItens();
    if (!linhas)
        return;
    // A purchase return priced from the product register shows the
    // register's price again.
    bool precoDoCadastro = false;
    if (cfg_.DevolucaoCompra && conexao_) {
        const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
        // Missing parameters count the same as any value other than 1: the register's price is
        // used.
        precoDoCadastro = !paranf || paranf->GetPrecoDevolucaoCompras() != 1;
    }
    for (const auto& l : linhas->Itens()) {
        // Reading ends at the first empty entry; lines after it are not loaded.
        if (!l)
            break;
        TLinhaOrigemDevolucao s;
        // Stored as text because novaLinha converts it back with TipoDoctoOrigem when the
        // selection is transferred.
        s.TipoDocOrigem = DescricaoTipoDocumento(l->GetTipoDoctoOrigem(), l->GetCompDoctoOrigem());
        s.Tipo = l->GetCompDoctoOrigem();
        s.Documento = l->GetDoctoOrigem();
        s.FornecDocOrigem = l->GetForneceDoctoOrigem();
        s.Quantidade = l->GetQuantidade();
        s.CodEstoque = l->GetCodEstoque();
        s.CodProd = l->GetCodprod();
        s.CodEmpresa = l->GetCodempresa();
        s.TipoEstoque = l->GetTipoEstoque();
        s.Unidade = l->GetUnidade();
        s.CodGrade = l->GetCodgrade();
        s.PrecoVenda = l->GetPreco();
        if (precoDoCadastro) {
            const std::unique_ptr<TProduto> produto = TProdutoBO::getInstancia()->BuscaProduto(l->GetCodprod(), true);
            // A product that is not found gives price 0, and SelecionaMarcados does not compare
            // prices with a selected entry priced 0.
            s.PrecoVenda = produto ? produto->GetPreco() : 0;
        }
        s.Desconto = l->GetDesconto();
        s.IdItemOrigem = l->GetId_itemOrigem();
        s.QtdeTotal = l->GetQuantidadeOrigem();
        s.VlrPautaFiscal = l->GetVlrPautaFiscal();
        CopiaImpostos(*l->GetImpostos(), s);
        selecionados_.append(s);
    }
}

// Reads the tax fields that novaLinha writes, so a return line can be loaded and transferred again
// with its taxes. A field added to one of them has to be added to the other, or it is lost on that
// round trip.
void TSelecaoDocumentoOrigemBO::CopiaImpostos(const TImposto& Impostos, TLinhaOrigemDevolucao& Linha)
{
    const TICMS& icms = *Impostos.GetICMS();
    Linha.CSTICMS = icms.GetCST();
    Linha.PercDiferimento = icms.GetPercDiferimento();
    Linha.VlrICMSDiferido = icms.GetVlrICMSDiferido();
    Linha.CSOSN = icms.GetCSOSN();
    Linha.AliqICMS = icms.GetAliquota();
    Linha.PercBaseICMS = icms.GetBasePerc();
    Linha.CFOP = Impostos.GetCFOP();
    Linha.AliqIPI = Impostos.GetIPI()->GetAliquota();
    Linha.ValorIPI = Impostos.GetIPI()->GetValor();
    Linha.CSTIPI = Impostos.GetIPI()->GetCST();
    // Depends on ValorIPI having been read just above: without an IPI amount the base is dropped,
    // so the entry does not show a base with no tax.
    Linha.BaseIPI = Linha.ValorIPI > 0 ? Impostos.GetIPI()->GetBase() : 0;
    Linha.AliqPIS = Impostos.GetPIS()->GetAliquota();
    Linha.ValorPIS = Impostos.GetPIS()->GetValor();
    Linha.CSTPIS = Impostos.GetPIS()->GetCST();
    Linha.BasePIS = Impostos.GetPIS()->GetBase();
    Linha.AliqCOFINS = Impostos.GetCOFINS()->GetAliquota();
    Linha.ValorCOFINS = Impostos.GetCOFINS()->GetValor();
    Linha.CSTCOFINS = Impostos.GetCOFINS()->GetCST();
    Linha.BaseCOFINS = Impostos.GetCOFINS()->GetBase();
    Linha.AliqST = icms.GetAliquotaICMSST();
    Linha.BaseST = icms.GetBaseICMSST();
    Linha.ValorST = icms.GetValorICMSST();
    Linha.PercMVAST = icms.GetPercMVAICMSST();
    Linha.ValorFCPST = icms.GetFCPST()->GetValor();
    Linha.BaseFCPST = icms.GetFCPST()->GetBase();
    Linha.AliqFCPST = icms.GetFCPST()->GetAliquota();
    Linha.ValorFCP = icms.GetFCP()->GetValor();
    Linha.BaseFCP = icms.GetFCP()->GetBase();
    Linha.AliqFCP = icms.GetFCP()->GetAliquota();
    Linha.BaseDest = icms.GetBaseDest();
    Linha.AliqFCPUfDest = icms.GetAliqFCPUFDest();
    Linha.AliqIcmsUfDest = icms.GetAliqIcmsUfDest();
    Linha.AliqIcmsInter = icms.GetAliqIcmsInter();
    Linha.AliqIcmsOpInterestadual = icms.GetAliqIcmsOpInterestadual();
    Linha.VlrFCPUfDest = icms.GetVlrFCPUFDest();
    Linha.VlrIcmsUfDest = icms.GetVlrIcmsUfDest();
    Linha.VlrIcmsUfOrig = icms.GetVlrIcmsUfOrig();
}
