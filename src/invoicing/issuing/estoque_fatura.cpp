/*
 * Checks whether stock covers the items of an invoice and gathers, while the invoice loads, the
 * figures that depend on each product. FChecaEstoqueItens walks the items and keeps the current
 * one in item_, produto_ and compProd_, which the helpers read and which must therefore be set
 * first. Shortages are collected in the engine's text and list, and PReacaoSemEstoque turns them
 * into an alert, an authorisation, an exception or a request to close the form. Products are held
 * in produtosPassagem_, where a null entry marks a code already looked up and not found.
 */
#include "invoicing/issuing/estoque_fatura.h"
#include "invoicing/issuing/estoque_fatura_util.h"

#include "core/db/sql_connection.h"
#include "rotinas/rotinas_pedido_documento.h"
#include "core/db/mapeamento.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/totais_fatura.h"
#include "invoicing/issuing/transporte_fatura.h"
#include "rotinas/configuracoes_fiscais.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "refdata/info_importacao_nfe.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/compprod.h"
#include "model/produto/cadastro/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/tabelas/unidades.h"
#include "model/produto/tabelas/unidades_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/estados.h"
#include "refdata/estados_dao.h"
#include "refdata/filiais_dao.h"

#include <QCoreApplication>
#include <cmath>

TEstoqueFatura::TEstoqueFatura(TMotorFatura& Motor) : m_(Motor) {}

TEstoqueFatura::~TEstoqueFatura() = default;

QString TEstoqueFatura::numOrdem() const
{
    auto& entrada = m_.Entrada();
    if (const TPedidoc* c = entrada.PedidoC())
        return c->GetCodpedido();
    return entrada.Campos().CodPedido;
}

QString TEstoqueFatura::selecaoProdutos() const
{
    // The entry form's selection of the product (the same rows found), with
    // the stock steps' columns in place of the register's whole row.
    const auto parafat = m_.Parametros()->RetornaParafat();
    QString selecao;
    FMontaSQLProduto(parafat ? parafat->GetPrecoporfilial() : QString(), selecao);
    // Only these columns reach the product objects, so a step that needs another product field has
    // to add its column here. The borrowed select is cut at the line starting with "From "; the +
    // 1 skips the line break, since the new column list already ends in one. Callers append " and
    // (...)", so the borrowed text has to end inside its WHERE clause.
    return QStringLiteral("Select PRODUTO.CODPROD, PRODUTO.TIPOPROD, PRODUTO.GRADE, PRODUTO.CONTROLESERIE, "
                          "PRODUTO.CONTROLELOTE, PRODUTO.CODPRODBAIXA, PRODUTO.FATORCONVBAIXA, "
                          "PRODUTO.MULTDIVBAIXA, PRODUTO.PESO, PRODUTO.UNIDADESAIDA, PRODUTO.SEGMENTOICMLUCRO, "
                          "PRODUTO.PERCICMMARGEMLUCRO, PRODUTO.ALIQINTERNAICMLUCRO, PRODUTO.DESCRICAO, "
                          "PRODUTO.CODFABRIC\n")
           + selecao.mid(selecao.indexOf(QLatin1String("\nFrom "), 0, Qt::CaseInsensitive) + 1);
}

// Opens the prepared query and files each row under its product code, replacing the null mark the
// caller left there. Columns missing from the selection are ignored, so their fields are not
// filled from the database.
void TEstoqueFatura::guardaProdutos(TSQLQuery& Consulta)
{
    Consulta.Open();
    if (Consulta.IsEmpty())
        return;
    const db::TLeitorModelo leitor(db::TMapeamento::De(TProduto::staticMetaObject), Consulta,
                                   db::ColunaAusente::Ignorar);
    for (; !Consulta.Eof(); Consulta.Next()) {
        std::shared_ptr<const TProduto> p(leitor.Novo<TProduto>());
        produtosPassagem_.insert(p->GetCodprod(), p);
    }
}

// Loads the products of a whole order with one query that goes through the PEDIDOI rows instead of
// a list of codes, and only if some item's product is still unknown. The null marks go in first,
// so a code the query does not return, for instance of an item not yet saved in PEDIDOI, counts as
// looked up and carregaProdutos does not search for it again.
void TEstoqueFatura::carregaProdutosDoPedido(const QList<TPedidoi>& Itens, const QString& CodEmpresa,
                                             const QString& CodPedido, const QString& CodCliente)
{
    bool faltam = false;
    for (const TPedidoi& item : Itens)
        faltam = faltam || !produtosPassagem_.contains(item.GetCodprod());
    if (!faltam)
        return;
    for (const TPedidoi& item : Itens)
        if (!produtosPassagem_.contains(item.GetCodprod()))
            produtosPassagem_.insert(item.GetCodprod(), nullptr);
    TSQLQuery q(m_.Conexao());
    q.SQL().append(selecaoProdutos()
                   + QStringLiteral(" and (PRODUTO.CODPROD IN (SELECT PEDIDOI.CODPROD FROM PEDIDOI WHERE "
                                    "PEDIDOI.CODEMPRESA = :ITCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :ITTIPOPEDIDO AND "
                                    "PEDIDOI.CODPEDIDO = :ITCODPEDIDO AND PEDIDOI.CODCLIENTE = :ITCODCLIENTE))"));
    q.ParamByName(QStringLiteral("ITCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("ITTIPOPEDIDO")).SetAsString(TMotorFatura::TipoPedidoNota);
    q.ParamByName(QStringLiteral("ITCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("ITCODCLIENTE")).SetAsString(CodCliente);
    guardaProdutos(q);
}

// Reads only the codes not yet in produtosPassagem_, each once. With 25 missing codes there are
// two runs: the first takes 20, the second the last 5 plus 15 repeats of the final code, which
// bring no extra rows from an IN list.
void TEstoqueFatura::carregaProdutos(const QStringList& CodProds)
{
    QStringList faltam;
    for (const QString& c : CodProds)
        if (!faltam.contains(c) && !produtosPassagem_.contains(c))
            faltam << c;
    if (faltam.isEmpty())
        return;
    const QString selecao = selecaoProdutos();
    // Short lists: a long IN list costs more to prepare than its rows to
    // read.
    constexpr qsizetype kLote = 20;
    TSQLQuery q(m_.Conexao());
    for (qsizetype inicio = 0; inicio < faltam.size(); inicio += kLote) {
        QStringList lote = faltam.mid(inicio, kLote);
        // Every batch has one text (one prepared statement): the last code
        // fills the list.
        while (lote.size() < kLote)
            lote << lote.back();
        TCondicaoSQL onde;
        const QString lista = ListaEmParametros(QStringLiteral("PCODPROD"), lote, onde);
        if (q.SQL().isEmpty())
            q.SQL().append(selecao + QStringLiteral(" and (PRODUTO.CODPROD IN ") + lista + QLatin1Char(')'));
        for (const auto& [nome, valor] : onde.Parametros)
            q.ParamByName(nome).SetAsString(valor.toString());
        // The mark has to precede guardaProdutos, which overwrites it for the codes that were
        // found; placed afterwards it would wipe out the products just read.
        for (const QString& c : lote)
            produtosPassagem_.insert(c, nullptr);
        guardaProdutos(q);
    }
}

// Gives null for a code that was not found, so the result has to be tested before use.
std::shared_ptr<const TProduto> TEstoqueFatura::produtoDoItem(const QString& CodProd)
{
    const Passagem passagem(*this);
    carregaProdutos({CodProd});
    return produtosPassagem_.value(CodProd);
}

bool TEstoqueFatura::atualizaEstoque() const
{
    const TCdoperc* op = estoqueFatura::operacao(m_);
    return op && estoqueFatura::sim(op->GetAtualest());
}

// Operations of type "A" and those flagged as sales returns use "06"; the rest, and a missing
// operation, use "51". FQtdeBaixadaMvGeral filters by this value, so it has to agree with the type
// the movements were recorded with.
QString TEstoqueFatura::tipoMovimento() const
{
    const TCdoperc* op = estoqueFatura::operacao(m_);
    const bool entrada =
        op && (op->GetTpoperacao() == QLatin1String("A") || op->GetDevvenda() == QLatin1String("S"));
    return entrada ? QStringLiteral("06") : QStringLiteral("51");
}

QString TEstoqueFatura::dataMovimentoTexto() const
{
    // Parameter value 1 dates the movement by the order date; any other value, or missing
    // parameters, by the issue date on the form.
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    if (paratlm && paratlm->GetTipobaixaestdigemnf() == 1)
        return m_.Entrada().Campos().DataPedido;
    return m_.Visao().Texto(QStringLiteral("Dt_Emissao"));
}

// --- The item pass ----------------------------------------------------------

bool TEstoqueFatura::FChecaEstoqueItens(bool Carregando)
{
    // Emptied on entry, because PReacaoSemEstoque takes a non-empty text as a shortage and would
    // otherwise react to an earlier run.
    m_.TextoSemEstoque.clear();
    if (m_.Totais().FComplementoImpostosInformados())
        return true;

    auto* parametros = m_.Parametros();
    const auto paratlm = parametros->RetornaParatlm();
    const auto parafat = parametros->RetornaParafat();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
    const int decimais = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
    // Action "I" ignores shortages, so the comparison is left out altogether; the loop still runs
    // for the loading steps.
    const bool checaEstoque = acao != QLatin1String("I") && atualizaEstoque();
    const QString filial = TMotorFatura::Filial();
    const QString ordem = numOrdem();
    TLiberacaoQuantidadeDigEmNf::PreparaLista(m_.ProdutosSemEst);

    QCoreApplication::processEvents();
    const Passagem passagem(*this);
    {
        QStringList codigos;
        for (const TPedidoi& item : m_.Entrada().PedidoI())
            codigos << item.GetCodprod();
        carregaProdutos(codigos);
    }
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        // Ends the loop at the first item of another branch, type or order instead of skipping it,
        // so this order's items have to stand at the front of the list.
        if (item.GetCodempresa() != filial || item.GetTipopedido() != TMotorFatura::TipoPedidoNota
            || item.GetCodpedido() != ordem)
            break;
        if (estoqueFatura::sim(item.GetCancelado()))
            continue;
        // item_ and produto_ have to be set ahead of the calls below: the import data, moved
        // quantity, available stock, weight and ICMS lines are worked out from one or both of
        // them.
        item_ = &item;
        produto_ = produtoDoItem(item.GetCodprod());
        const TProduto* produto = produto_.get();

        if (Carregando)
            PCarregaImportacaoExportacaoItem(item);

        if (checaEstoque) {
            const QString codProd = produto ? produto->GetCodprod() : item.GetCodprod();
            // Codes starting with "P" or "S" are not checked. Products of type "S" are not checked
            // either, except those controlled by serial number. Mode "L" of the entry form turns
            // the comparison off.
            const bool generico = codProd.startsWith(QLatin1Char('P')) || codProd.startsWith(QLatin1Char('S'));
            const bool servico = produto && produto->GetTipoprod() == QLatin1String("S")
                                 && produto->GetControleserie() != QLatin1String("S");
            if (!generico && !servico && m_.Entrada().Modo() != QLatin1String("L")) {
                QString codEstoque = item.GetCodprod();
                // The need starts as the quantity in the standard unit less what this document's
                // movements already record: 10 ordered and 4 moved leave 6 to find.
                double necessario = item.GetQtdeunidpadrao() - FQtdeBaixadaMvGeral(item.GetCodprod(), item.GetCodgrade());
                const QString baixa = produto ? produto->GetCodprodbaixa().trimmed() : QString();
                // A product may draw on the stock of another one, and the need is then restated
                // for that product: with factor 12, a quantity of 2 becomes 24 under "M", and 24
                // becomes 2 under "D". With factor 0 the item is checked against its own code,
                // after the message.
                if (!baixa.isEmpty()) {
                    const double fator = produto->GetFatorconvbaixa();
                    if (fator != 0) {
                        codEstoque = baixa;
                        if (produto->GetMultdivbaixa() == QLatin1String("M"))
                            necessario = item.GetQtdeunidpadrao() * fator;
                        else if (produto->GetMultdivbaixa() == QLatin1String("D"))
                            necessario = item.GetQtdeunidpadrao() / fator;
                    } else {
                        TMessageUtil::MostrarInformacao(
                            QStringLiteral("ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\n"
                                           "não informou o fator de conversão. O sistema dará a baixa no produto "
                                           "PRINCIPAL.\nProduto: ")
                            + item.GetCodprod());
                    }
                }
                const int tipoGrade = produto ? produto->GetGrade() : 0;
                m_.CodGradeEstoque = (tipoGrade == 1 || tipoGrade == 3) ? item.GetCodgrade() : estoqueFatura::gradeNenhuma();

                bool passa = false;
                auto* baixar = TItemBaixarBO::getInstancia();
                // For a product with a base, a non-zero availability is enough and the quantity is
                // not compared. Otherwise FLocalizaCompProd has to run first, since it loads the
                // balance FEstoqueDisponivelItem reads; without a balance row the item counts as
                // short.
                if (baixar->ExisteProdutoBase(codEstoque)) {
                    passa = baixar->RetornaEstoqueDisponivel(codEstoque) != 0;
                } else if (FLocalizaCompProd(item.GetCodempresa(), codEstoque, m_.CodGradeEstoque)) {
                    // Both sides are rounded to the same decimals, so a difference finer than the
                    // quantities allow is not a shortage. A stock product already in the list
                    // passes, which keeps it from being listed again here.
                    passa = FArredondaFormato(decimais, FEstoqueDisponivelItem())
                                >= FArredondaFormato(decimais, necessario)
                            || m_.ProdutosSemEst.Locate(QStringLiteral("CodProd"), {codEstoque});
                }
                if (!passa) {
                    // The message names the item's own code, while the list receives the code
                    // whose stock is short and the converted quantity.
                    m_.TextoSemEstoque += item.GetCodprod() + QStringLiteral("/Grade ") + item.GetCodgrade()
                                          + QStringLiteral("  ");
                    m_.ProdutosSemEst.Append();
                    m_.ProdutosSemEst.FieldByName(QStringLiteral("CodProd")).SetValue(codEstoque);
                    m_.ProdutosSemEst.FieldByName(QStringLiteral("CodGrade")).SetValue(item.GetCodgrade());
                    m_.ProdutosSemEst.FieldByName(QStringLiteral("Quantidade")).SetValue(necessario);
                    m_.ProdutosSemEst.Post();
                }
            }
        }

        // These steps add to what is already there, the gross weight on the form for one, so they
        // run only on loading; repeated at each check they would count the items again.
        if (Carregando) {
            PSomaPesoBruto(item);
            if (m_.UsaLinhasAdicionais)
                PCarregaGridMensagemTrib(item.GetCodprod(), item.GetMensagemtrib());
            PAdicionaIcmsLucro(item);
        }
    }
    // item_ points at an element of the loop and must not be used after it; with null,
    // FEstoqueDisponivelItem returns 0.
    item_ = nullptr;

    const auto paranf = parametros->RetornaParanf();
    if (paranf && estoqueFatura::sim(paranf->GetQuantidadetransp()))
        m_.Transporte().btnCalculaVolumeClick();

    // The reaction comes before the lot check: a refused shortage ends the method here, with false
    // or with the exception raised inside.
    if (!PReacaoSemEstoque(Carregando))
        return false;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    return FVerificaLotesItens(filial, TMotorFatura::TipoPedidoNota, ordem,
                               cab ? cab->GetCodpedidoimportado() : QString());
}

// Returns true when the invoice may go on. Action "B" refuses a shortage, "S" asks for an
// authorisation and refuses without it, "A" only warns, and other values let it pass with no
// message. Outside loading a refusal is an exception; during loading it returns false and sets
// FecharSolicitado, which asks for the form to be closed.
bool TEstoqueFatura::PReacaoSemEstoque(bool Carregando)
{
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
    const TCdoperc* op = estoqueFatura::operacao(m_);
    if (acao == QLatin1String("I") || !atualizaEstoque() || (op && op->GetTpoperacao() == QLatin1String("A"))
        || m_.TextoSemEstoque.isEmpty())
        return true;
    const QString mensagem =
        QStringLiteral("O(s) produto(s) abaixo não possui(em) estoque suficiente.\n") + m_.TextoSemEstoque;
    if (acao == QLatin1String("B")) {
        if (!Carregando)
            throw EMovanta(mensagem);
        TMessageUtil::MostrarAlerta(mensagem);
        m_.FecharSolicitado = true;
        return false;
    } else if (acao == QLatin1String("S")) {
        if (Carregando)
            TMessageUtil::MostrarAlerta(mensagem);
        if (!m_.Entrada().FAutorizQteProds(m_.ProdutosSemEst)) {
            if (!Carregando)
                throw EMovanta(mensagem);
            m_.FecharSolicitado = true;
            return false;
        }
    } else if (acao == QLatin1String("A")) {
        TMessageUtil::MostrarAlerta(mensagem);
    }
    return true;
}

// Sums the movements already recorded for this document, product and grade. Grade types of 0 or
// less, type 2 and a blank grade are searched under the no-grade code. The grade type comes from
// produto_, so produto_ has to hold the product passed in CodProd.
double TEstoqueFatura::FQtdeBaixadaMvGeral(const QString& CodProd, const QString& CodGrade)
{
    if (!estoqueFatura::operacao(m_))
        return 0;
    const int tipoGrade = produto_ ? produto_->GetGrade() : 0;
    const QString grade = (tipoGrade <= 0 || tipoGrade == 2 || CodGrade.trimmed().isEmpty()) ? estoqueFatura::gradeNenhuma() : CodGrade;
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral(
        "SELECT SUM(QUANTIDADE) AS QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
        "AND TIPOMOV = :TIPOMOV AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(m_.Entrada().Campos().CodPedido);
    q.ParamByName(QStringLiteral("TIPOMOV")).SetAsString(tipoMovimento());
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(grade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// Keeps the balance in compProd_ for FEstoqueDisponivelItem; a failed search leaves it null, so
// the balance of an earlier item does not linger.
bool TEstoqueFatura::FLocalizaCompProd(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    compProd_ = TCompprodDaoImpl(m_.Conexao()).RetornaCompprod(CodProd, CodEmpresa, CodGrade);
    return compProd_ != nullptr;
}

double TEstoqueFatura::FEstoqueDisponivelItem()
{
    if (!compProd_ || !item_)
        return 0;
    const TPedidoi& item = *item_;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    const QString empresa = compProd_->GetCodempresa();
    // r1 is reached through the link from the item's order to its imported order; r2 sums what is
    // reserved under the imported order's code in the header, and is 0 without a header.
    const double r1 = FQuantidadeReservada(empresa, item.GetTipopedido(), item.GetCodpedido(), item.GetCodprod(),
                                           item.GetCodgrade(), false);
    const double r2 = cab ? FQuantidadeReservada(empresa, cab->GetTipopedidoimportado(),
                                                 cab->GetCodpedidoimportado(), item.GetCodprod(),
                                                 item.GetCodgrade(), true)
                          : 0;
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    const double estoque = compProd_->GetEstoque();
    const double bloqueada = compProd_->GetQuantbloqueada();
    double livre;
    // With the in-transit parameter on, the whole stock counts as free. The second case needs an
    // imported order and a blocked quantity that covers r2; the 0.001 margins absorb the residue
    // of floating-point sums. In the last case the order's own reservation is given back to it:
    // 100 in stock, 30 blocked and 10 reserved for this order leave 100 - 30 + 10 = 80.
    if (paratlm && estoqueFatura::sim(paratlm->GetEstoqueemtransito()))
        livre = estoque;
    else if (cab && !cab->GetCodpedidoimportado().trimmed().isEmpty() && bloqueada > 0.001
             && bloqueada - r2 >= -0.001)
        livre = estoque - r1;
    else
        livre = estoque - bloqueada + r1;
    const QString grade = (produto_ && produto_->GetGrade() == 2) ? estoqueFatura::gradeNenhuma() : item.GetCodgrade();
    return FAbateDemandaPedido(empresa, item.GetCodpedido(), item.GetCodcliente(), item.GetCodprod(),
                               compProd_->GetCodprod(), grade, livre);
}

// DoPedido chooses between two searches. When true, CodPedido is the order that holds the
// reservation, and its rows are summed. When false, CodPedido is the invoice's order, and the
// search first finds the order it was imported from. Both replace a blank grade with the no-grade
// code.
double TEstoqueFatura::FQuantidadeReservada(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString& CodProd,
                                            const QString& CodGrade, bool DoPedido)
{
    const QString grade = CodGrade.trimmed().isEmpty() ? estoqueFatura::gradeNenhuma() : CodGrade;
    TSQLConnection* cn = m_.Conexao();
    if (DoPedido) {
        TSQLQuery q(cn);
        q.SQL() << QStringLiteral(
            "SELECT SUM(RESERVASI.QUANTIDADE) AS QUANTIDADE FROM RESERVASI JOIN RESERVASC ON "
            "RESERVASC.CODRESERVA = RESERVASI.CODRESERVA WHERE RESERVASC.CODEMPRESA = :CODEMPRESA AND "
            "RESERVASC.CODPEDIDO = :CODPEDIDO AND RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(grade);
        q.Open();
        return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    TSQLQuery o(cn);
    o.SQL() << QStringLiteral(
        "SELECT IMP.CODPEDIDO, IMP.TIPOPEDIDO, IMP.SISTEMAORIGEM FROM PEDIDOC P JOIN PEDIDOC IMP ON "
        "IMP.CODEMPRESA = P.CODEMPRESA AND IMP.CODPEDIDO = P.CODPEDIDOIMPORTADO AND "
        "IMP.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO WHERE P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO "
        "AND P.CODPEDIDO = :CODPEDIDO");
    o.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    o.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    o.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    o.Open();
    // A reservation counts only if the imported order's origin system is "TW"; another origin, or
    // no imported order, gives 0.
    if (o.IsEmpty() || o.FieldByName(QStringLiteral("SISTEMAORIGEM")).AsString() != QLatin1String("TW"))
        return 0;
    TSQLQuery q(cn);
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 RESERVASI.QUANTIDADE FROM RESERVASC JOIN RESERVASI ON RESERVASI.CODRESERVA = "
        "RESERVASC.CODRESERVA WHERE RESERVASC.CODEMPRESA = :CODEMPRESA AND RESERVASC.CODPEDIDO = :CODPEDIDO AND "
        "RESERVASC.TIPOPEDIDO = :TIPOPEDIDO AND RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(o.FieldByName(QStringLiteral("CODPEDIDO")).AsString());
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(o.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString());
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(grade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// Sets the order's demand for the stock product against the free stock, because several items of
// one order can draw on the same balance while each alone seems covered. An item with a grade, or
// a current product of grade type 2, gets the stock back unchanged.
double TEstoqueFatura::FAbateDemandaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& CodProdItem,
                                           const QString& CodProdEstoque, const QString& CodGrade, double Estoque)
{
    if (CodGrade != estoqueFatura::gradeNenhuma() || (produto_ && produto_->GetGrade() == 2))
        return Estoque;
    const bool outroItem = CodProdItem != CodProdEstoque;
    TSQLQuery q(m_.Conexao());
    // Picks the rows that take from the stock product, directly or through CODPRODBAIXA, and
    // leaves out cancelled items and orders whose FATURADO is "X".
    q.SQL() << QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.QUANTIDADE, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA FROM PEDIDOI "
        "JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND "
        "PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.TIPOPEDIDO = '51' "
        "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PEDIDOI.CODGRADE = '0000' AND "
        "COALESCE(PEDIDOI.CANCELADO, 'N') <> 'S' AND COALESCE(PEDIDOC.FATURADO, '') <> 'X' AND "
        "(PEDIDOI.CODPROD = :ESTOQUE OR PRODUTO.CODPRODBAIXA = :ESTOQUE)");
    if (outroItem)
        q.SQL() << QStringLiteral("AND PEDIDOI.CODPROD <> :ITEM");
    q.SQL() << QStringLiteral("ORDER BY PEDIDOI.CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("ESTOQUE")).SetAsString(CodProdEstoque);
    if (outroItem)
        q.ParamByName(QStringLiteral("ITEM")).SetAsString(CodProdItem);
    q.Open();

    // The factor of the item's own product converts rows of the stock product.
    const auto produtoItem = outroItem ? produtoDoItem(CodProdItem) : nullptr;
    const double fatorItem = produtoItem ? produtoItem->GetFatorconvbaixa() : 0;
    const QString multDivItem = produtoItem ? produtoItem->GetMultdivbaixa() : QString();
    double demanda = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        if (q.FieldByName(QStringLiteral("CODPROD")).AsString() == CodProdEstoque) {
            if (multDivItem == QLatin1String("D"))
                demanda += quantidade * fatorItem;
            else if (multDivItem == QLatin1String("M"))
                demanda += TFuncoes::Dividir(quantidade, fatorItem);
            else
                demanda += quantidade;
        } else {
            // Rows of other products are converted by their own factor: with factor 12, a quantity
            // of 24 adds 2 under "D"; other settings multiply, so 2 adds 24.
            const double fator = q.FieldByName(QStringLiteral("FATORCONVBAIXA")).AsFloat();
            if (q.FieldByName(QStringLiteral("MULTDIVBAIXA")).AsString() == QLatin1String("D"))
                demanda += TFuncoes::Dividir(quantidade, fator);
            else
                demanda += quantidade * fator;
        }
    }
    // A covered demand gives back the whole stock, not the remainder: 10 against a demand of 8
    // returns 10. A demand of 12 returns -2, which is below any positive need, so the item is
    // reported as short.
    if (Estoque - demanda > 0 || demanda == Estoque)
        return Estoque;
    return Estoque - demanda;
}

// Uses the gross weight shown on the form as the running total, so each item starts from a sum
// already formatted to three decimals. Nothing is added when no carrier is filled in and the
// PESOPORNOTA parameter is not 0.
void TEstoqueFatura::PSomaPesoBruto(const TPedidoi& Item)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (m_.Visao().Texto(QStringLiteral("CodTranspt")).trimmed().isEmpty() && parafat
        && parafat->GetPesopornota() != 0)
        return;
    double peso = produto_ ? produto_->GetPeso() : 0;
    // The product's weight is converted when the item is sold in another unit: a weight of 2 and a
    // factor of 12 give 24, so 3 units add 72; under "D" the weight is divided. A unit that is not
    // found leaves the weight as it is.
    if (produto_ && Item.GetUnidadesaida() != produto_->GetUnidadesaida()) {
        if (const auto unidade = TUnidadesDao(m_.Conexao()).RetornaUnidade(Item.GetUnidadesaida())) {
            if (unidade->GetMultdivide() == QLatin1String("D"))
                peso = TFuncoes::Dividir(peso, unidade->GetFatorconversao());
            else
                peso *= unidade->GetFatorconversao();
        }
    }
    const double total = m_.Numero(QStringLiteral("PesoBruto")) + Item.GetQuantidade() * peso;
    m_.Visao().DefinirTexto(QStringLiteral("PesoBruto"), formatoBR::numero(total, 3, false));
}

// Appends two text lines to LinhasIcmsLucro and changes no total. It applies only if the parameter
// is on, the customer's segment equals the product's and the margin is above zero.
void TEstoqueFatura::PAdicionaIcmsLucro(const TPedidoi& Item)
{
    TSQLConnection* cn = m_.Conexao();
    const auto parafat = m_.Parametros()->RetornaParafat();
    const TCliente* cliente = m_.Entrada().Cliente();
    if (!parafat || !estoqueFatura::sim(parafat->GetUsaricmlucroproduto()) || !produto_ || !cliente
        || cliente->GetCodsegmento() != produto_->GetSegmentoicmlucro() || !(produto_->GetPercicmmargemlucro() > 0))
        return;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    // Price 100 less 10 discount, times 2, gives 180; a header discount of 10% leaves 162, and a
    // margin of 50% raises the base to 243. At a rate of 18 the value shown is 43.74.
    double base = (Item.GetPrecounit() - Item.GetDescontovlr()) * Item.GetQuantidade();
    base = (base - TFuncoes::CalcularPercentual(cab ? cab->GetDescontoperc() : 0, base))
           * (produto_->GetPercicmmargemlucro() / 100 + 1);
    QString estadoFilial;
    TFiliaisDao(cn).RetornaEstado(TMotorFatura::Filial(), estadoFilial);
    // The 7 stands only when the customer's state differs from the branch's and is not found in
    // the register of states.
    double aliquota = 7;
    if (cliente->GetEstado() == estadoFilial) {
        aliquota = produto_->GetAliqinternaicmlucro();
    } else if (const auto estado = TEstadosDao(cn).Busca(cliente->GetEstado())) {
        aliquota = estado->GetAliqicm();
    }
    const auto valor = [](double v) { return formatoBR::numero(v, 2, false); };
    m_.LinhasIcmsLucro << QStringLiteral("Produto ") + Item.GetCodprod() + QStringLiteral(" Base calculo ") + valor(base)
                       << QStringLiteral("Aliq. ") + valor(aliquota) + QStringLiteral("   Valor icm lucro ")
                              + valor(base * aliquota / 100);
}

// Groups products by message in the grid: the first product opens a row and later ones join it,
// "A", then "A e B", then "A, B e C". Codes are compared after padding to three digits, so "7"
// finds "007".
void TEstoqueFatura::PCarregaGridMensagemTrib(const QString& CodProd, const QString& CodMensagem)
{
    if (CodMensagem.trimmed().isEmpty())
        return;
    const QString codigo = FStrZero(CodMensagem, 3);
    const QString grade = QStringLiteral("GridMensagemTrib");
    QList<QStringList> linhas = m_.Visao().Grade(grade);
    for (QStringList& linha : linhas) {
        while (linha.size() < 3)
            linha << QString();
        if (linha[0] == codigo) {
            linha[1] = FSubstituiTexto(linha[1], QStringLiteral(" e "), QStringLiteral(", "), false) + QStringLiteral(" e ")
                       + CodProd;
            m_.Visao().DefinirGrade(grade, linhas);
            return;
        }
    }
    // The description is read only when the message first appears; if none is found, the row is
    // added with an empty text. A grid holding a single blank row has that row replaced, so no
    // empty line stays on top.
    const QString descricao = FLocateTabMens(codigo) ? descricaoTabMens_ : QString();
    const QStringList nova{codigo, CodProd, descricao};
    if (linhas.size() == 1 && linhas[0].value(0).isEmpty())
        linhas[0] = nova;
    else
        linhas << nova;
    m_.Visao().DefinirGrade(grade, linhas);
}

// Leaves in descricaoTabMens_ the text valid on the issue date, or on the movement date if the
// form's date cannot be read. A null start or end leaves that side of the period open. Standard
// exceptions become false, so a failed lookup costs the text and does not stop the loading.
bool TEstoqueFatura::FLocateTabMens(const QString& CodMensagem)
{
    descricaoTabMens_.clear();
    try {
        QDate data = formatoBR::lerData(m_.Visao().Texto(QStringLiteral("Dt_Emissao")));
        if (!data.isValid())
            data = TMotorFatura::DataMovimento();
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral(
            "SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM AND (DATAINICIAL IS NULL OR "
            "DATAINICIAL <= :DATAINI) AND (DATAFINAL IS NULL OR DATAFINAL >= :DATAFIM)");
        q.ParamByName(QStringLiteral("CODMENSAGEM")).SetAsString(CodMensagem);
        q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(QDateTime(data, QTime()));
        q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(QDateTime(data, QTime()));
        q.Open();
        if (q.IsEmpty())
            return false;
        descricaoTabMens_ = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// --- Steps of the later issues ------------------------------------------------

bool TEstoqueFatura::FVerificaLotesItens(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodPedidoImportado)
{
    Q_UNUSED(CodEmpresa);
    Q_UNUSED(TipoPedido);
    Q_UNUSED(CodPedido);
    Q_UNUSED(CodPedidoImportado);
    const TCdoperc* op = estoqueFatura::operacao(m_);
    // Operations that do not update stock, and those of type "A", pass without their products
    // being read.
    if (!atualizaEstoque() || (op && op->GetTpoperacao() == QLatin1String("A")))
        return true;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        const auto produto = digEmNf::LerProduto(m_.Conexao(), item.GetCodprod());
        if (produto && estoqueFatura::sim(produto->GetControlelote()))
            registroDetalhe::naoImplementada();
    }
    return true;
}

// Needs produto_ set to the item's product. Import data is loaded when the document names an
// exporter, export data when the operation counts as an export; the two tests are independent, so
// both can apply to one item. Without a document neither is loaded.
void TEstoqueFatura::PCarregaImportacaoExportacaoItem(const TPedidoi& Item)
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    const QString filial = TMotorFatura::Filial();
    const QString ordem = numOrdem();
    const TProduto* produto = produto_.get();
    const auto& importacao = venda->GetInfoImportacaoNFE();
    if (importacao && !importacao->CodExportador.trimmed().isEmpty())
        m_.Transporte().PCarregaImportacaoItem(filial, ordem, Item.GetTotalitem(), estoqueFatura::gradeNenhuma(),
                                               Item.GetCodprod(), importacao->CodExportador,
                                               TMotorFatura::TipoPedidoNota, produto, Item.GetTotalitem());
    const TCdoperc* op = estoqueFatura::operacao(m_);
    if (op && configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op->GetCodoper()) > 0)
        m_.Transporte().PCarregaExportacaoItem(filial, ordem, estoqueFatura::gradeNenhuma(), Item.GetCodprod(),
                                               m_.Entrada().Campos().CodCliente, TMotorFatura::TipoPedidoNota,
                                               produto, Item);
}
