/*
 * Checks an invoice's items against the available stock and, while an order is being loaded, also
 * derives from them the gross weight, tax messages, ICMS profit lines and import or export data.
 * FChecaEstoqueItens drives the pass: it loads the products into produtosPassagem_, walks the
 * items, gathers shortages in textoSemEstoque_ and produtosSemEst_, and hands over to
 * PReacaoSemEstoque and then FVerificaLotesItens. The helpers take the current item from item_,
 * produto_ and compProd_ instead of from parameters, so these must be set first; FLocalizaCompProd
 * has to run before FEstoqueDisponivelItem.
 */
#include "invoicing/issuing/stock/consultas_estoque_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura_util.h"

#include "core/db/sql_connection.h"
#include "model/impostos/codigos/tabmens_dao.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "core/db/mapeamento.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais_dao.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

TEstoqueFatura::TEstoqueFatura(TMotorFatura& Motor) : m_(Motor) {}

TEstoqueFatura::~TEstoqueFatura() = default;

// Prefers the code of the order header object and falls back to the one in the entry form's fields
// while there is no header. FChecaEstoqueItens compares the items with this code to tell which
// belong to the order.
QString TEstoqueFatura::numOrdem() const
{
    auto& entrada = m_.Entrada();
    if (const TPedidoc* c = entrada.PedidoC())
        return c->GetCodpedido();
    return entrada.Campos().CodPedido;
}

// Without billing parameters the result is an empty string, which goes to the product selection as
// it is.
QString TEstoqueFatura::precoPorFilial() const
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    return parafat ? parafat->GetPrecoporfilial() : QString();
}

// Opens the prepared query and stores its rows by product code, replacing the null entries the
// callers put in beforehand. A code without a row keeps its null entry.
void TEstoqueFatura::guardaProdutos(TSQLQuery& Consulta)
{
    Consulta.Open();
    if (Consulta.IsEmpty())
        return;
    // The selection carries a part of the register's columns, and Ignorar accepts the ones that
    // are missing. A TProduto from this map is thus partly filled: before reading a further field
    // from it, add the column to selecaoProdutos.
    const db::TLeitorModelo leitor(db::TMapeamento::De(TProduto::staticMetaObject), Consulta,
                                   db::ColunaAusente::Ignorar);
    for (; !Consulta.Eof(); Consulta.Next()) {
        std::shared_ptr<const TProduto> p(leitor.Novo<TProduto>());
        produtosPassagem_.insert(p->GetCodprod(), p);
    }
}

// Reads the products of the whole order with one statement, unless the map already has an entry
// for each item. One missing code is enough to run it, and products already in the map are then
// replaced by the rows just read.
void TEstoqueFatura::carregaProdutosDoPedido(const QList<TPedidoi>& Itens, const QString& CodEmpresa,
                                             const QString& CodPedido, const QString& CodCliente)
{
    bool faltam = false;
    for (const TPedidoi& item : Itens)
        faltam = faltam || !produtosPassagem_.contains(item.GetCodprod());
    if (!faltam)
        return;
    // The null entries mark the codes as looked up. A product the query does not return then
    // counts as present in the map and is not asked for again.
    for (const TPedidoi& item : Itens)
        if (!produtosPassagem_.contains(item.GetCodprod()))
            produtosPassagem_.insert(item.GetCodprod(), nullptr);
    TSQLQuery q(m_.Conexao());
    TConsultasEstoqueFatura(m_.Conexao())
        .PreparaProdutosDoPedido(q, precoPorFilial(), CodEmpresa, TMotorFatura::TipoPedidoNota, CodPedido, CodCliente);
    guardaProdutos(q);
}

// Loads the codes that have no entry yet, each once however often it is repeated in CodProds. With
// 45 missing codes three queries run: two with 20 codes and a last one with 5 codes plus 15
// repeats of the fifth.
void TEstoqueFatura::carregaProdutos(const QStringList& CodProds)
{
    QStringList faltam;
    for (const QString& c : CodProds)
        if (!faltam.contains(c) && !produtosPassagem_.contains(c))
            faltam << c;
    if (faltam.isEmpty())
        return;
    const QString precos = precoPorFilial();
    // Short lists: a long IN list costs more to prepare than its rows to
    // read.
    constexpr qsizetype kLote = TConsultasEstoqueFatura::kLoteProdutos;
    TConsultasEstoqueFatura consultas(m_.Conexao());
    // Declared outside the loop so that its text survives from one batch to the next;
    // PreparaProdutosDaLista writes it for the first batch and binds new codes for the others.
    TSQLQuery q(m_.Conexao());
    for (qsizetype inicio = 0; inicio < faltam.size(); inicio += kLote) {
        QStringList lote = faltam.mid(inicio, kLote);
        // Every batch has one text (one prepared statement): the last code
        // fills the list.
        while (lote.size() < kLote)
            lote << lote.back();
        consultas.PreparaProdutosDaLista(q, precos, lote);
        // Must come before guardaProdutos, because insert replaces an existing entry: done
        // afterwards, it would wipe the products just read. The repeated last code merely writes
        // the same null again.
        for (const QString& c : lote)
            produtosPassagem_.insert(c, nullptr);
        guardaProdutos(q);
    }
}

// Returns null for a code that has no product. The caller receives its own shared_ptr, so the
// product stays alive for as long as that copy is held, whatever later happens to the map.
std::shared_ptr<const TProduto> TEstoqueFatura::produtoDoItem(const QString& CodProd)
{
    const Passagem passagem(*this);
    carregaProdutos({CodProd});
    return produtosPassagem_.value(CodProd);
}

// An invoice without an operation counts as one that does not move stock, so the stock and lot
// checks are skipped for it.
bool TEstoqueFatura::atualizaEstoque() const
{
    const TCdoperc* op = estoqueFatura::operacao(m_);
    return op && estoqueFatura::sim(op->GetAtualest());
}

// Gives "06" when the operation's type is "A" or it is marked as a sales return, and "51"
// otherwise, also without an operation. FQtdeBaixadaMvGeral looks up the document's movements
// under this code, so it has to agree with the one they were stored under.
QString TEstoqueFatura::tipoMovimento() const
{
    const TCdoperc* op = estoqueFatura::operacao(m_);
    const bool entrada =
        op && (op->GetTpoperacao() == QLatin1String("A") || op->GetDevvenda() == QLatin1String("S"));
    return entrada ? QStringLiteral("06") : QStringLiteral("51");
}

// Returns the date as the text found in the field, without parsing it. The order date is taken
// when Tipobaixaestdigemnf is 1; any other value, or missing parameters, leads to the issue date.
QString TEstoqueFatura::dataMovimentoTexto() const
{
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    if (paratlm && paratlm->GetTipobaixaestdigemnf() == 1)
        return m_.Entrada().Campos().DataPedido;
    return m_.Visao().Texto(QStringLiteral("Dt_Emissao"));
}

// --- The item pass ----------------------------------------------------------

bool TEstoqueFatura::FChecaEstoqueItens(bool Carregando)
{
    // Carregando decides how the pass behaves. When true, the derived values are filled as well
    // and a blocking shortage shows an alert, asks for the form to be closed and returns false;
    // when false, the same shortage throws EMovanta. The text is cleared first because
    // PReacaoSemEstoque reads any content as a shortage. Invoices that complement taxes return
    // true before any item is looked at.
    textoSemEstoque_.clear();
    if (m_.Totais().FComplementoImpostosInformados())
        return true;

    auto* parametros = m_.Parametros();
    const auto paratlm = parametros->RetornaParatlm();
    const auto parafat = parametros->RetornaParafat();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
    const int decimais = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
    const bool checaEstoque = acao != QLatin1String("I") && atualizaEstoque();
    const QString filial = TMotorFatura::Filial();
    const QString ordem = numOrdem();
    TLiberacaoQuantidadeDigEmNf::PreparaLista(produtosSemEst_);

    // Pending events are handled here, before the loop keeps a pointer into the item list. A
    // handler that changed that list during the walk would leave item_ dangling.
    QCoreApplication::processEvents();
    const Passagem passagem(*this);
    {
        QStringList codigos;
        // Gathers the codes first so that the products are read in batches; produtoDoItem then
        // finds them in the map instead of running one query per item.
        for (const TPedidoi& item : m_.Entrada().PedidoI())
            codigos << item.GetCodprod();
        carregaProdutos(codigos);
    }
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        // The first item of another branch, type or order ends the walk, so the items of this
        // order are expected at the front of the list. Items behind that point are not checked.
        if (item.GetCodempresa() != filial || item.GetTipopedido() != TMotorFatura::TipoPedidoNota
            || item.GetCodpedido() != ordem)
            break;
        if (estoqueFatura::sim(item.GetCancelado()))
            continue;
        // From here the helpers work on this item through item_ and produto_. The product may be
        // null when the register has no row for the code, which is why it is tested before each
        // use below.
        item_ = &item;
        produto_ = produtoDoItem(item.GetCodprod());
        const TProduto* produto = produto_.get();

        if (Carregando)
            PCarregaImportacaoExportacaoItem(item);

        if (checaEstoque) {
            // Codes beginning with P or S are not checked, nor are services (kind "S"), unless the
            // service is controlled by serial number.
            const QString codProd = produto ? produto->GetCodprod() : item.GetCodprod();
            const bool generico = codProd.startsWith(QLatin1Char('P')) || codProd.startsWith(QLatin1Char('S'));
            const bool servico = produto && produto->GetTipoprod() == QLatin1String("S")
                                 && produto->GetControleserie() != QLatin1String("S");
            if (!generico && !servico && m_.Entrada().Modo() != QLatin1String("L")) {
                QString codEstoque = item.GetCodprod();
                // What this document has already written off is deducted, so that checking it
                // again does not ask for the same goods twice: 10 ordered with 4 already moved
                // need 6 more.
                double necessario = item.GetQtdeunidpadrao() - FQtdeBaixadaMvGeral(item.GetCodprod(), item.GetCodgrade());
                const QString baixa = produto ? produto->GetCodprodbaixa().trimmed() : QString();
                if (!baixa.isEmpty()) {
                    // The factor converts the item's quantity into units of the write-off product:
                    // with factor 12, a quantity of 3 becomes 36 under "M" and 0.25 under "D". A
                    // zero factor cannot convert, so the item keeps its own product as the stock
                    // product and the user is told so.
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
                // Grade types 1 and 3 have balances per grade; for the others the balance is
                // looked up under the code that means no grade.
                codGradeEstoque_ = (tipoGrade == 1 || tipoGrade == 3) ? item.GetCodgrade() : estoqueFatura::gradeNenhuma();

                bool passa = false;
                auto* baixar = TItemBaixarBO::getInstancia();
                // A product known to TItemBaixarBO passes on a nonzero available balance and is
                // not compared with necessario. The others need a COMPPROD row, and without one
                // passa stays false and the item is reported.
                if (baixar->ExisteProdutoBase(codEstoque)) {
                    passa = baixar->RetornaEstoqueDisponivel(codEstoque) != 0;
                } else if (FLocalizaCompProd(item.GetCodempresa(), codEstoque, codGradeEstoque_)) {
                    // Both sides are brought to the same number of decimals, so that tiny
                    // differences from conversion do not count as a shortage. A product already in
                    // produtosSemEst_ passes, which keeps a second item of the same stock product
                    // from being listed again.
                    passa = FArredondaFormato(decimais, FEstoqueDisponivelItem())
                                >= FArredondaFormato(decimais, necessario)
                            || produtosSemEst_.Locate(QStringLiteral("CodProd"), {codEstoque});
                }
                if (!passa) {
                    textoSemEstoque_ += item.GetCodprod() + QStringLiteral("/Grade ") + item.GetCodgrade()
                                          + QStringLiteral("  ");
                    // The row is stored under the stock product, the code the Locate above
                    // searches for, and with the quantity still needed. The grade is the item's
                    // own, not codGradeEstoque_.
                    produtosSemEst_.Append();
                    produtosSemEst_.FieldByName(QStringLiteral("CodProd")).SetValue(codEstoque);
                    produtosSemEst_.FieldByName(QStringLiteral("CodGrade")).SetValue(item.GetCodgrade());
                    produtosSemEst_.FieldByName(QStringLiteral("Quantidade")).SetValue(necessario);
                    produtosSemEst_.Post();
                }
            }
        }

        // These steps add to what the previous items left in the view, so they run while loading
        // and not on the later check, which would count the same items a second time.
        if (Carregando) {
            PSomaPesoBruto(item);
            if (m_.Preparacao().UsaLinhasAdicionais())
                PCarregaGridMensagemTrib(item.GetCodprod(), item.GetMensagemtrib());
            PAdicionaIcmsLucro(item);
        }
    }
    // The pointer refers to an element of the item list and must not outlive the walk. With it
    // null, FEstoqueDisponivelItem returns 0.
    item_ = nullptr;

    // Comes after the loop, when the items' weights have already been added to the view.
    const auto paranf = parametros->RetornaParanf();
    if (paranf && estoqueFatura::sim(paranf->GetQuantidadetransp()))
        m_.Transporte().btnCalculaVolumeClick();

    // A refused shortage ends here, and the lots are then not checked.
    if (!PReacaoSemEstoque(Carregando))
        return false;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    return FVerificaLotesItens(filial, TMotorFatura::TipoPedidoNota, ordem,
                               cab ? cab->GetCodpedidoimportado() : QString());
}

// Turns the collected shortage into a decision according to Acaonfsemestoque. "I" ignores it, "B"
// blocks, "S" asks FAutorizQteProds to authorise the listed products, "A" warns and goes on, and
// any other value goes on without a message. Operations of type "A" and those that do not move
// stock pass whatever was collected. False is returned just while loading; outside it a refusal
// throws.
bool TEstoqueFatura::PReacaoSemEstoque(bool Carregando)
{
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
    const TCdoperc* op = estoqueFatura::operacao(m_);
    if (acao == QLatin1String("I") || !atualizaEstoque() || (op && op->GetTpoperacao() == QLatin1String("A"))
        || textoSemEstoque_.isEmpty())
        return true;
    const QString mensagem =
        QStringLiteral("O(s) produto(s) abaixo não possui(em) estoque suficiente.\n") + textoSemEstoque_;
    if (acao == QLatin1String("B")) {
        if (!Carregando)
            throw EMovanta(mensagem);
        TMessageUtil::MostrarAlerta(mensagem);
        m_.Preparacao().DefinirFecharSolicitado(true);
        return false;
    } else if (acao == QLatin1String("S")) {
        if (Carregando)
            TMessageUtil::MostrarAlerta(mensagem);
        // The list filled during the item pass is what gets authorised, so produtosSemEst_ must
        // still hold its rows at this point.
        if (!m_.Entrada().FAutorizQteProds(produtosSemEst_)) {
            if (!Carregando)
                throw EMovanta(mensagem);
            m_.Preparacao().DefinirFecharSolicitado(true);
            return false;
        }
    } else if (acao == QLatin1String("A")) {
        TMessageUtil::MostrarAlerta(mensagem);
    }
    return true;
}

// Quantity already moved by this document for the product, 0 without an operation. It reads the
// grade type from produto_, so the product has to be that of CodProd. Grade types up to 0 and type
// 2, as well as a blank grade, are searched under the code for no grade.
double TEstoqueFatura::FQtdeBaixadaMvGeral(const QString& CodProd, const QString& CodGrade)
{
    if (!estoqueFatura::operacao(m_))
        return 0;
    const int tipoGrade = produto_ ? produto_->GetGrade() : 0;
    const QString grade = (tipoGrade <= 0 || tipoGrade == 2 || CodGrade.trimmed().isEmpty()) ? estoqueFatura::gradeNenhuma() : CodGrade;
    return TMvgeralDao(m_.Conexao())
        .QuantidadeDoDocumento(TMotorFatura::Filial(), m_.Entrada().Campos().CodPedido, tipoMovimento(), CodProd,
                               grade);
}

// Leaves the balance row in compProd_ for FEstoqueDisponivelItem. When nothing is found compProd_
// becomes null, so the row of an earlier item cannot be used by mistake. The DAO takes the product
// before the branch, the reverse of the order here.
bool TEstoqueFatura::FLocalizaCompProd(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    compProd_ = TCompprodDaoImpl(m_.Conexao()).RetornaCompprod(CodProd, CodEmpresa, CodGrade);
    return compProd_ != nullptr;
}

// Works out the free balance of the row in compProd_ for the item in item_, and passes it to
// FAbateDemandaPedido to take the rest of the order into account. Without either of them the
// result is 0.
double TEstoqueFatura::FEstoqueDisponivelItem()
{
    if (!compProd_ || !item_)
        return 0;
    const TPedidoi& item = *item_;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    const QString empresa = compProd_->GetCodempresa();
    // r1 is what the order this one was imported from holds in reserve, and counts when that order
    // came from system "TW". r2 is the sum of the reservations under the imported code in the
    // header.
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
    // Take a stock of 100 with 30 blocked and r1 of 10. With Estoqueemtransito on, 100 is free.
    // For an imported order whose r2 fits into the blocked quantity, say 25, it is 100 - 10 = 90.
    // Otherwise it is 100 - 30 + 10 = 80, the blocked goods less the part reserved for this order.
    // The 0.001 margins absorb floating-point residue.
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

// DoPedido chooses between two readings. True sums the reservations under CodPedido and leaves
// TipoPedido unused; false first finds the order it was imported from and reads one reservation
// row of that one, giving 0 if there is none or its source is not "TW".
double TEstoqueFatura::FQuantidadeReservada(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString& CodProd,
                                            const QString& CodGrade, bool DoPedido)
{
    const QString grade = CodGrade.trimmed().isEmpty() ? estoqueFatura::gradeNenhuma() : CodGrade;
    TConsultasEstoqueFatura consultas(m_.Conexao());
    if (DoPedido)
        return consultas.QuantidadeReservadaDoPedido(CodEmpresa, CodPedido, CodProd, grade);
    const auto importado = consultas.PedidoImportado(CodEmpresa, TipoPedido, CodPedido);
    if (!importado || importado->SistemaOrigem != QLatin1String("TW"))
        return 0;
    return consultas.QuantidadeReservadaImportada(CodEmpresa, importado->CodPedido, importado->TipoPedido, CodProd,
                                                  grade);
}

// Returns the stock unchanged while it covers what the order's items ask of the product, and the
// negative difference when it does not. The demand query reads rows without grade, so a graded
// item, or a product of grade type 2, gets its stock back untouched.
double TEstoqueFatura::FAbateDemandaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& CodProdItem,
                                           const QString& CodProdEstoque, const QString& CodGrade, double Estoque)
{
    if (CodGrade != estoqueFatura::gradeNenhuma() || (produto_ && produto_->GetGrade() == 2))
        return Estoque;
    // When the item is written off from another product, its own rows are left out of the demand,
    // since the caller compares the result with the item's need itself.
    const bool outroItem = CodProdItem != CodProdEstoque;
    TSQLQuery q(m_.Conexao());
    TConsultasEstoqueFatura(m_.Conexao())
        .AbreDemandaDoPedido(q, CodEmpresa, CodPedido, CodCliente, CodProdEstoque,
                             outroItem ? std::optional<QString>(CodProdItem) : std::nullopt);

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
            // Another product written off from this stock is converted with its own factor: a
            // quantity of 4 with factor 6 asks for 24, while under "D" 24 with factor 6 asks for
            // 4.
            const double fator = q.FieldByName(QStringLiteral("FATORCONVBAIXA")).AsFloat();
            if (q.FieldByName(QStringLiteral("MULTDIVBAIXA")).AsString() == QLatin1String("D"))
                demanda += TFuncoes::Dividir(quantidade, fator);
            else
                demanda += quantidade * fator;
        }
    }
    // With a stock of 100, a demand of 60 or of exactly 100 returns 100, and a demand of 130
    // returns -30, which then fails the comparison in FChecaEstoqueItens.
    if (Estoque - demanda > 0 || demanda == Estoque)
        return Estoque;
    return Estoque - demanda;
}

// The running total lives in the view's PesoBruto text, so whatever the field holds before the
// first item is part of the result. Nothing is added when no carrier is given and Pesopornota is
// not zero.
void TEstoqueFatura::PSomaPesoBruto(const TPedidoi& Item)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (m_.Visao().Texto(QStringLiteral("CodTranspt")).trimmed().isEmpty() && parafat
        && parafat->GetPesopornota() != 0)
        return;
    double peso = produto_ ? produto_->GetPeso() : 0;
    // The product's weight is per its own sale unit, so an item sold in another unit needs it
    // converted. A weight of 0.5 and a multiplying factor of 12 give 6, and 3 such units add 18.
    // If the unit is not registered the weight stays unconverted.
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

// Adds two text lines for the item to linhasIcmsLucro_. This applies when the parameter is on, the
// customer's segment is the one set in the product and the product has a positive margin; a
// missing product or customer leaves the list as it is.
void TEstoqueFatura::PAdicionaIcmsLucro(const TPedidoi& Item)
{
    TSQLConnection* cn = m_.Conexao();
    const auto parafat = m_.Parametros()->RetornaParafat();
    const TCliente* cliente = m_.Entrada().Cliente();
    if (!parafat || !estoqueFatura::sim(parafat->GetUsaricmlucroproduto()) || !produto_ || !cliente
        || cliente->GetCodsegmento() != produto_->GetSegmentoicmlucro() || !(produto_->GetPercicmmargemlucro() > 0))
        return;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    // A price of 12 with a discount of 2 and a quantity of 10 gives 100. Without a header discount
    // and with a margin of 30 the base is 130, and at 7 percent the tax shown is 9.10. The header
    // discount comes off before the margin is applied.
    double base = (Item.GetPrecounit() - Item.GetDescontovlr()) * Item.GetQuantidade();
    base = (base - TFuncoes::CalcularPercentual(cab ? cab->GetDescontoperc() : 0, base))
           * (produto_->GetPercicmmargemlucro() / 100 + 1);
    QString estadoFilial;
    TFiliaisDao(cn).RetornaEstado(TMotorFatura::Filial(), estadoFilial);
    // The 7 remains when the customer is in another state and that state is not found. Within the
    // branch's own state the product's internal rate applies, otherwise the rate of the customer's
    // state.
    double aliquota = 7;
    if (cliente->GetEstado() == estadoFilial) {
        aliquota = produto_->GetAliqinternaicmlucro();
    } else if (const auto estado = TEstadosDao(cn).Busca(cliente->GetEstado())) {
        aliquota = estado->GetAliqicm();
    }
    const auto valor = [](double v) { return formatoBR::numero(v, 2, false); };
    linhasIcmsLucro_ << QStringLiteral("Produto ") + Item.GetCodprod() + QStringLiteral(" Base calculo ") + valor(base)
                       << QStringLiteral("Aliq. ") + valor(aliquota) + QStringLiteral("   Valor icm lucro ")
                              + valor(base * aliquota / 100);
}

// Keeps one grid row per message code, with the code, the products it applies to and its
// description. The code is padded to 3 digits before comparing, so "5" and "005" share a row.
void TEstoqueFatura::PCarregaGridMensagemTrib(const QString& CodProd, const QString& CodMensagem)
{
    if (CodMensagem.trimmed().isEmpty())
        return;
    const QString codigo = FStrZero(CodMensagem, 3);
    const QString grade = QStringLiteral("GridMensagemTrib");
    QList<QStringList> linhas = m_.Visao().Grade(grade);
    // Grade returns a list held here, so changes reach the screen just through DefinirGrade. Short
    // rows are filled up to three cells first, because the cells are then read by index.
    for (QStringList& linha : linhas) {
        while (linha.size() < 3)
            linha << QString();
        if (linha[0] == codigo) {
            // The earlier " e " becomes a comma before the new product is added: "A e B" followed
            // by C turns into "A, B e C".
            linha[1] = FSubstituiTexto(linha[1], QStringLiteral(" e "), QStringLiteral(", "), false) + QStringLiteral(" e ")
                       + CodProd;
            m_.Visao().DefinirGrade(grade, linhas);
            return;
        }
    }
    const QString descricao = FLocateTabMens(codigo) ? descricaoTabMens_ : QString();
    const QStringList nova{codigo, CodProd, descricao};
    // A grid with a single row whose code is blank counts as empty, and that row is filled instead
    // of leaving it above the first message.
    if (linhas.size() == 1 && linhas[0].value(0).isEmpty())
        linhas[0] = nova;
    else
        linhas << nova;
    m_.Visao().DefinirGrade(grade, linhas);
}

// Finds the message valid on the issue date and leaves its text in descricaoTabMens_. An
// unreadable issue date is replaced by the movement date. A failed read counts as not found, so
// the grid gets the code without a description and loading goes on.
bool TEstoqueFatura::FLocateTabMens(const QString& CodMensagem)
{
    descricaoTabMens_.clear();
    try {
        QDate data = formatoBR::lerData(m_.Visao().Texto(QStringLiteral("Dt_Emissao")));
        if (!data.isValid())
            data = TMotorFatura::DataMovimento();
        return TTabmensDao(m_.Conexao()).LeMensagemValida(CodMensagem, QDateTime(data, QTime()), descricaoTabMens_);
    } catch (const std::exception&) {
        return false;
    }
}

// --- Lots and imports ----------------------------------------------------------

bool TEstoqueFatura::FVerificaLotesItens(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodPedidoImportado)
{
    // No lots are checked when the operation does not move stock or is of type "A".
    const TCdoperc* op = estoqueFatura::operacao(m_);
    if (!atualizaEstoque() || (op && op->GetTpoperacao() == QLatin1String("A")))
        return true;
    // The entry form checks the lots of its stored items; an order without
    // a lot-controlled product has nothing for it to check.
    const Passagem passagem(*this);
    QStringList codigos;
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        codigos << item.GetCodprod();
    carregaProdutos(codigos);
    bool comLote = false;
    for (const QString& c : std::as_const(codigos)) {
        // A code without a product is null in the map and does not count as lot-controlled. One
        // controlled product is enough to have the whole order checked.
        const auto produto = produtosPassagem_.value(c);
        comLote = comLote || (produto && estoqueFatura::sim(produto->GetControlelote()));
    }
    if (!comLote)
        return true;
    return m_.Entrada().FVerificaLotesPedido(CodEmpresa, TipoPedido, CodPedido, CodPedidoImportado);
}

// Hands the item to the transport part for its import and export data. The two conditions are
// independent, so an item may go through both. It relies on produto_ already being the item's
// product, and passes it as a plain pointer that may be null and stays owned by produto_. Without
// a sales document nothing is done.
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
