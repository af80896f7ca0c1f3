// The import declaration (DI) and the export data of the invoice: kept per
// order in PEDIDOCCOMPL and PEDIDOICOMPL while the invoice is prepared,
// held by the document, edited in their dialogs, copied into the items'
// import tax and written into the invoice's NF-e complement at billing.
#include "invoicing/issuing/transporte_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/message_util.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/checagens_fatura.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/totais_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/info_importacao_nfe.h"
#include "rotinas/configuracoes_fiscais.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;
using consultaFatura::primeiroValor;

namespace importacaoFaturaDetalhe {

// The reason is appended straight after each text by gravaCarga.
const QString kAvisoImportacao = u"Problemas ao lançar documento de importação.Motivo: "_s;
const QString kAvisoExportacao = u"Erro inesperado ao gravar a exportação.Motivo: "_s;

// The keys of an order's complement rows bound into a statement.
void chavesPedido(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                  const QString& CodCliente)
{
    // The arguments run company, type, order, customer, while the loaders below receive the order
    // and customer before the type. All are text, so a swap compiles and silently addresses
    // another row.
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"PTIPOPEDIDO"_s).SetAsString(TipoPedido);
    q.ParamByName(u"PCODPEDIDO"_s).SetAsString(CodPedido);
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(CodCliente);
}

// The parameter names here are the ones chavesPedido binds; rename them in both places or the
// statements lose their keys.
const QString kChavesPedido = u"CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                              ":PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE"_s;
// Extends the order key to one product and grade. chavesPedido does not bind these last two, so
// each statement using this text must bind PCODPROD and PCODGRADE itself.
const QString kChavesItem = kChavesPedido + u" AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"_s;

// A loader's write: in a transaction of its own (or the running one); a
// failure is rolled back and shown as Aviso followed by its reason, and the
// form goes on. True when written.
bool gravaCarga(TSQLConnection* Conexao, const QString& Aviso, const std::function<void()>& Escrita)
{
    try {
        Conexao->ExecutarEmTransacao(Escrita);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(Aviso + QString::fromUtf8(e.what()));
        // Answering false instead of raising lets PCarregaImportacaoItem go on to its INSERT after
        // an UPDATE that failed.
        return false;
    }
}

// The series of the import complement rows: zero-padded to 2 characters.
QString serieComplemento(const QString& Serie)
{
    return TFuncoes::PreencherZerosEsquerda(Serie, 2);
}

// A date parameter, null when the date is not set.
void dataOuNula(TParam& Parametro, const QDateTime& Data)
{
    // Clearing has to follow the assignment; the other way round, the unset date would replace the
    // null.
    Parametro.SetAsDateTime(Data);
    if (!Data.isValid())
        Parametro.Clear();
}

}  // namespace importacaoFaturaDetalhe

using namespace importacaoFaturaDetalhe;

// --- events of the form ------------------------------------------------------

void TTransporteFatura::btItensImportacaoClick()
{
    // Runs in a fixed order: the dialog's answer is stored in the document, copied into the items'
    // import tax, handed to the typed document, and only then are the discount and freight checked
    // and the totals refreshed, so that both work from the new values.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    // The dialog starts from the declaration the document already holds, and its answer replaces
    // that declaration.
    venda->SetInfoImportacaoNFE(
        TMotorFatura::Dialogos().InformarImportacaoNFE(m_.Conexao(), venda->GetInfoImportacaoNFE()));
    PCopiaValoresImportacao();
    if (m_.FDocumentoDigitacao)
        m_.FDocumentoDigitacao->InfoImportacaoNFE = venda->GetInfoImportacaoNFE();
    m_.Checagens().FValidaDescontoFrete(u"btItensImportacao"_s);
    m_.Totais().FAtualizaTotaisNota();
}

void TTransporteFatura::btItensExportacaoClick()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    const TCdoperc* op = m_.Entrada().CdOperc();
    // The operation code comes from the loaded operation, or from the code typed on the form when
    // none is loaded.
    venda->SetInfoExportacaoNFE(TMotorFatura::Dialogos().InformarExportacaoNFE(
        m_.Conexao(), op ? op->GetCodoper() : m_.Entrada().Campos().CodOper, venda->GetInfoExportacaoNFE()));
}

void TTransporteFatura::cbBasePisCofinsIgualDIClick()
{
    // The check box is read as text, "S" when marked. The flag is kept in both the typed document
    // and the sale document, each updated only if it exists, so the two agree.
    const bool marcado = m_.Visao().Texto(u"cbBasePisCofinsIgualDI"_s) == u"S"_s;
    if (m_.FDocumentoDigitacao)
        m_.FDocumentoDigitacao->BasePisCofinsIgualDI = marcado;
    if (TVendaNF* venda = m_.Documento())
        venda->BasePisCofinsIgualDI = marcado;
}

// --- the copy into the items' import tax ------------------------------------

void TTransporteFatura::PCopiaValoresImportacao()
{
    // Carries the declaration's values to the document's items, matched by product code. Without a
    // document, a declaration or an item list it changes nothing.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    try {
        const auto& importacao = venda->GetInfoImportacaoNFE();
        if (!importacao || !venda->vItens)
            return;
        for (int i = 0; i < importacao->QuantidadeProdutos(); ++i) {
            const TProdutoAdicao* adicao = importacao->GetProduto(i);
            // Every product is looked up with grade "0000" and 0 as the last argument. A product
            // that finds no item, or an item without taxes, is skipped and the loop goes on with
            // the next.
            TItem* item = venda->vItens->BuscaItem(adicao->CodProd, u"0000"_s, 0);
            if (!item || !item->GetImpostos())
                continue;
            TII* ii = item->GetImpostos()->GetII();
            // The item's tax receives values rounded to 2 decimals, 10.126 becoming 10.13. The
            // declaration itself keeps the unrounded figures, and those are what
            // PGravaComplNfeIImportacao later writes.
            ii->SetValor(FArredonda(2, adicao->VlrII));
            ii->SetDespAdu(FArredonda(2, adicao->VlrDespAdu));
            ii->SetAFRMM(FArredonda(2, adicao->AFRMMItem));
            ii->SetSiscomex(FArredonda(2, adicao->SISCOMEXItem));
        }
    } catch (const std::exception& e) {
        // Adds the exception's type name on a second line of the message. The original type is
        // lost here, so callers can catch only a runtime_error or its bases.
        throw std::runtime_error(std::string(e.what()) + "\n" + typeid(e).name());
    }
}

// --- loaders -------------------------------------------------------------------

bool TTransporteFatura::FCarregaImportacaoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                 const QString& CodCliente, const QString& TipoPedido)
{
    // The result tells whether the order has a PEDIDOCCOMPL row, not whether a declaration was
    // loaded. False comes only from a missing row, which is the sign for PCarregaImportacao to
    // create one.
    TSQLQuery q(m_.Conexao());
    q.SQL() << u"SELECT NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMB, NOMELOCEMB, VIATRANSP, AFRMM, SISCOMEX FROM "
               "PEDIDOCCOMPL WHERE "_s
                   + kChavesPedido;
    chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    q.Open();
    if (q.Eof())
        return false;
    const QString numero = q.FieldByName(u"NRODOCIMP"_s).AsString();
    // A row without a declaration number, such as one just created with its keys alone, loads
    // nothing and leaves the document's declaration as it was.
    if (numero.isEmpty())
        return true;
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return true;
    const auto& di = venda->GetInfoImportacaoNFE();
    di->NumeroDI = numero;
    di->DtRegDI = q.FieldByName(u"DTREGDI"_s).AsDateTime();
    di->DataDesembaraco = q.FieldByName(u"DTDESEMBARACO"_s).AsDateTime();
    di->LocalDesembaraco = q.FieldByName(u"NOMELOCEMB"_s).AsString();
    di->UFDesembaraco = q.FieldByName(u"UFLOCEMB"_s).AsString();
    const QString via = q.FieldByName(u"VIATRANSP"_s).AsString().trimmed();
    // A blank transport route becomes -1, which keeps it apart from a stored number: "7" gives 7.
    // Text that is not a number gives 0, the result of a failed toInt.
    di->ViaTransporte = via.isEmpty() ? -1 : via.toInt();
    di->ValorAFRMM = q.FieldByName(u"AFRMM"_s).AsFloat();
    di->ValorSiscomex = q.FieldByName(u"SISCOMEX"_s).AsFloat();
    return true;
}

void TTransporteFatura::PCarregaImportacao(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& TipoPedido)
{
    // An existing row ends the work here. Otherwise a row holding just the four keys is inserted,
    // so the next load of the same order finds it and answers true.
    if (FCarregaImportacaoPedido(CodEmpresa, CodPedido, CodCliente, TipoPedido))
        return;
    gravaCarga(m_.Conexao(), kAvisoImportacao, [&] {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES (:PCODEMPRESA, "
                   ":PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE)"_s;
        chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
        q.ExecSQL();
    });
}

void TTransporteFatura::PCarregaImportacaoItem(const QString& CodEmpresa, const QString& CodPedido, double TotalItem,
                                               const QString& CodGrade, const QString& CodProd,
                                               const QString& CodCliente, const QString& TipoPedido,
                                               const TProduto* Produto, double TotalItemPedido)
{
    // Loads one item's import values into a new record, makes sure its PEDIDOICOMPL row exists
    // with the current total, and adds the record to the document. Without a product object, the
    // record starts from the given code with blank description and maker.
    auto adicao = std::make_unique<TProdutoAdicao>();
    adicao->CodProd = Produto ? Produto->GetCodprod() : CodProd;
    adicao->Descricao = Produto ? Produto->GetDescricao() : QString();
    adicao->CodFabric = Produto ? Produto->GetCodfabric() : QString();
    adicao->TOTALITEM = TotalItem;
    // Finishes the record and gives its ownership to the document. It runs once, on the normal or
    // the failure path, because the record is moved away; with no document the record is dropped
    // when the method ends.
    auto acrescenta = [&] {
        // Looked up this late because the stored row may have replaced the product's maker code
        // with its own.
        adicao->DescricaoFabricante = FDescricaoFabricante(adicao->CodFabric);
        // This total overrides the one set at the start and the one read from the row. With
        // TotalItem 100 and TotalItemPedido 120, the table stores 100 while the document's record
        // carries 120.
        adicao->TOTALITEM = TotalItemPedido;
        if (TVendaNF* venda = m_.Documento())
            venda->GetInfoImportacaoNFE()->AdicionaProduto(std::move(adicao));
    };
    try {
        bool achado = false;
        {
            // The enclosing braces end this query before the writes below start their transaction.
            TSQLQuery q(m_.Conexao());
            q.SQL() << u"SELECT CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS, AFRMMITEM, "
                       "SISCOMEXITEM, TOTALITEM FROM PEDIDOICOMPL WHERE "_s
                           + kChavesItem;
            chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
            q.ParamByName(u"PCODPROD"_s).SetAsString(CodProd);
            q.ParamByName(u"PCODGRADE"_s).SetAsString(CodGrade);
            q.Open();
            // Only the first matching row is read. Its values replace the product's defaults,
            // including the maker code.
            if (!q.Eof()) {
                achado = true;
                adicao->CodFabric = q.FieldByName(u"CODFABRIC"_s).AsString();
                adicao->VlrBCII = q.FieldByName(u"VLRBCII"_s).AsFloat();
                adicao->VlrDespAdu = q.FieldByName(u"VLRDESPADU"_s).AsFloat();
                adicao->VlrII = q.FieldByName(u"VLRII"_s).AsFloat();
                adicao->VlrIOF = q.FieldByName(u"VLRIOF"_s).AsFloat();
                adicao->VlrBCPisCofins = q.FieldByName(u"VLRBCPISCOFINS"_s).AsFloat();
                adicao->AFRMMItem = q.FieldByName(u"AFRMMITEM"_s).AsFloat();
                adicao->SISCOMEXItem = q.FieldByName(u"SISCOMEXITEM"_s).AsFloat();
                adicao->TOTALITEM = q.FieldByName(u"TOTALITEM"_s).AsFloat();
            }
        }
        // Binds every parameter that the UPDATE and the INSERT share, so both statements must keep
        // these names.
        auto itemChaves = [&](TSQLQuery& q) {
            chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
            q.ParamByName(u"PCODPROD"_s).SetAsString(CodProd);
            q.ParamByName(u"PCODGRADE"_s).SetAsString(CodGrade);
            q.ParamByName(u"PTOTALITEM"_s).SetAsFloat(TotalItem);
        };
        bool atualizado = false;
        // A row already there has just its total refreshed; the duties and expenses stored in it
        // are left alone.
        if (achado)
            atualizado = gravaCarga(m_.Conexao(), kAvisoImportacao, [&] {
                TSQLQuery q(m_.Conexao());
                q.SQL() << u"UPDATE PEDIDOICOMPL SET TOTALITEM = :PTOTALITEM WHERE "_s + kChavesItem;
                itemChaves(q);
                q.ExecSQL();
            });
        // Reached when no row was found, and also when the UPDATE failed and its warning was
        // shown, since atualizado is false in both cases.
        if (!atualizado)
            gravaCarga(m_.Conexao(), kAvisoImportacao, [&] {
                TSQLQuery q(m_.Conexao());
                q.SQL() << u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                           "CODGRADE, CHAVENFEORIGEM, TOTALITEM) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                           ":PCODCLIENTE, :PCODPROD, :PCODGRADE, '', :PTOTALITEM)"_s;
                itemChaves(q);
                q.ExecSQL();
            });
    } catch (...) {
        // The product joins the document even when loading failed, with whatever had been read
        // until then, and the error then continues to the caller.
        acrescenta();
        throw;
    }
    acrescenta();
}

void TTransporteFatura::PCarregaExportacao(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& TipoPedido)
{
    // Stamps the order's keys on the document's export data and makes sure the order has a
    // complement row. The keys are set before the row is checked, so they are there even if the
    // insert fails.
    TVendaNF* venda = m_.Documento();
    if (venda) {
        const auto& exportacao = venda->GetInfoExportacaoNFE();
        exportacao->CodEmpresa = CodEmpresa;
        exportacao->TipoPedido = TipoPedido;
        exportacao->CodPedido = CodPedido;
        exportacao->CodCliente = CodCliente;
    }
    // This is the same PEDIDOCCOMPL row the import loader uses, so whichever loader runs first
    // creates it and the other finds it.
    const bool existe = !primeiroValor(m_.Conexao(), u"SELECT 1 FROM PEDIDOCCOMPL WHERE "_s + kChavesPedido,
                                       {{u"PCODEMPRESA"_s, CodEmpresa},
                                        {u"PTIPOPEDIDO"_s, TipoPedido},
                                        {u"PCODPEDIDO"_s, CodPedido},
                                        {u"PCODCLIENTE"_s, CodCliente}})
                             .isNull();
    if (existe)
        return;
    gravaCarga(m_.Conexao(), kAvisoExportacao, [&] {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES (:PCODEMPRESA, "
                   ":PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE)"_s;
        chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
        q.ExecSQL();
    });
}

void TTransporteFatura::PCarregaExportacaoItem(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& CodGrade, const QString& CodProd,
                                               const QString& CodCliente, const QString& TipoPedido,
                                               const TProduto* Produto, const TPedidoi& Item)
{
    // Unlike the import item loader, this one neither reads nor writes anything when there is no
    // document.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    const auto& exportacao = venda->GetInfoExportacaoNFE();
    // Builds a fresh record at each call, so every stored row gets one of its own. Grade, CFOP and
    // quantity come from the order item, not from the parameters used as the search key.
    auto novo = [&] {
        auto p = std::make_unique<TProdutoExporta>();
        p->CodProd = Produto ? Produto->GetCodprod() : CodProd;
        p->DescProd = Produto ? Produto->GetDescricao() : QString();
        p->CodGrade = Item.GetCodgrade();
        p->CFOP = Item.GetCfop();
        p->QuantNota = Item.GetQuantidade();
        return p;
    };
    bool linhas = false;
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"SELECT NRDRAWBACK, NRREGEXPORT, QUANTEXPORT, CHAVENFEORIGEM FROM PEDIDOICOMPL WHERE "_s
                       + kChavesItem;
        chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
        q.ParamByName(u"PCODPROD"_s).SetAsString(CodProd);
        q.ParamByName(u"PCODGRADE"_s).SetAsString(CodGrade);
        q.Open();
        // One item may have several rows, and each becomes its own record. An item of 10 units
        // with two rows gives two records, both with QuantNota 10 and each with its own drawback,
        // register, exported quantity and origin key.
        for (; !q.Eof(); q.Next()) {
            linhas = true;
            auto p = novo();
            p->NrDrawback = q.FieldByName(u"NRDRAWBACK"_s).AsString();
            p->NrRegExport = q.FieldByName(u"NRREGEXPORT"_s).AsString();
            p->QuantExport = q.FieldByName(u"QUANTEXPORT"_s).AsFloat();
            p->ChaveNfeOrigem = q.FieldByName(u"CHAVENFEORIGEM"_s).AsString();
            exportacao->Add(std::move(p));
        }
    }
    if (linhas)
        return;
    // With no stored row, the document first gets a record holding the item's data alone, then the
    // row is created. If the insert fails the user is warned, but the record stays in the
    // document.
    exportacao->Add(novo());
    gravaCarga(m_.Conexao(), kAvisoExportacao, [&] {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "CHAVENFEORIGEM) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PCODPROD, "
                   ":PCODGRADE, '')"_s;
        chavesPedido(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
        q.ParamByName(u"PCODPROD"_s).SetAsString(CodProd);
        q.ParamByName(u"PCODGRADE"_s).SetAsString(CodGrade);
        q.ExecSQL();
    });
}

QString TTransporteFatura::FDescricaoFabricante(const QString& CodFabric)
{
    // A blank maker code answers empty text without a query.
    if (CodFabric.trimmed().isEmpty())
        return {};
    return primeiroValor(m_.Conexao(), u"SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC"_s,
                         {{u"PCODFABRIC"_s, CodFabric}})
        .toString();
}

// --- writers of the billing ---------------------------------------------------

void TTransporteFatura::PGravaComplNFeImportacao(const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie)
{
    // Writes the declaration into the invoice's COMPLNFE row and then its products into COMPLNFEI.
    // Each early return also skips the products, because they are written from the last line of
    // this method.
    TVendaNF* venda = m_.Documento();
    if (!m_.FUsaNFe || !venda)
        return;
    const auto& di = venda->GetInfoImportacaoNFE();
    const QString numero = di->NumeroDI.trimmed();
    if (numero.isEmpty())
        return;
    bool ok = false;
    // The declaration number has to read as a number. "2412345678" goes on, while "24/1234567-8"
    // raises and stops the caller, before any complement row has been written.
    const double valor = numero.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(
            (u"'"_s + di->NumeroDI + u"' is not a valid floating point value"_s).toStdString());
    // A number that is practically zero, such as "0" or "0.0005", counts as no declaration and
    // writes nothing.
    if (std::fabs(valor) < 0.001)
        return;
    // The row is looked up, updated and inserted under the series padded
    // to two characters, so a second billing of the same invoice finds it.
    const QString serie = serieComplemento(Serie);
    const bool existe = !primeiroValor(m_.Conexao(),
                                       u"SELECT 1 FROM COMPLNFE WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf "
                                       "AND SERIE = :PSerie"_s,
                                       {{u"PCodEmpresa"_s, CodEmpresa}, {u"PNumNf"_s, NumNf}, {u"PSerie"_s, serie}})
                             .isNull();
    // Both statements use the same parameter names, so the single block of bindings below serves
    // the update and the insert. A column added to one needs its parameter in the other as well.
    TSQLQuery q(m_.Conexao());
    if (existe)
        q.SQL() << u"UPDATE COMPLNFE SET NRODOCIMP = :PNroDocImp, DTREGDI = :PDtRegDI, DTDESEMBARACO = "
                   ":PDtDesembaraco, UFLOCEMBARQUE = :PUfLocEmbarque, NOMELOCEMBARQUE = :PNomeLocEmbarque, "
                   "VIATRANSP = :PViaTransp, AFRMM = :PAFRMM, SISCOMEX = :SISCOMEX WHERE CODEMPRESA = :PCodEmpresa "
                   "AND NUMNF = :PNumNf AND SERIE = :PSerie"_s;
    else
        q.SQL() << u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NRODOCIMP, DTREGDI, DTDESEMBARACO, "
                   "UFLOCEMBARQUE, NOMELOCEMBARQUE, VIATRANSP, AFRMM, SISCOMEX) VALUES (:PCodEmpresa, :PNumNf, "
                   ":PSerie, :PNroDocImp, :PDtRegDI, :PDtDesembaraco, :PUfLocEmbarque, :PNomeLocEmbarque, "
                   ":PViaTransp, :PAFRMM, :SISCOMEX)"_s;
    q.ParamByName(u"PCodEmpresa"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"PNumNf"_s).SetAsString(NumNf);
    q.ParamByName(u"PSerie"_s).SetAsString(serie);
    // The number is stored as typed; the trimmed copy above served only for the tests.
    q.ParamByName(u"PNroDocImp"_s).SetAsString(di->NumeroDI);
    // A date not filled in is written as null, which on an update also clears a date stored
    // earlier.
    dataOuNula(q.ParamByName(u"PDtRegDI"_s), di->DtRegDI);
    dataOuNula(q.ParamByName(u"PDtDesembaraco"_s), di->DataDesembaraco);
    q.ParamByName(u"PUfLocEmbarque"_s).SetAsString(di->UFDesembaraco);
    q.ParamByName(u"PNomeLocEmbarque"_s).SetAsString(di->LocalDesembaraco);
    // The route is written as text, so the -1 that stands for a blank route goes out as "-1".
    q.ParamByName(u"PViaTransp"_s).SetAsString(QString::number(di->ViaTransporte));
    q.ParamByName(u"PAFRMM"_s).SetAsFloat(di->ValorAFRMM);
    q.ParamByName(u"SISCOMEX"_s).SetAsFloat(di->ValorSiscomex);
    q.ExecSQL();
    // Receives the series as it came, since the called method pads it on its own.
    PGravaComplNfeIImportacao(CodEmpresa, NumNf, Serie);
}

void TTransporteFatura::PGravaComplNfeIImportacao(const QString& CodEmpresa, const QString& NumNf,
                                                  const QString& Serie)
{
    // Writes one COMPLNFEI row per product of the declaration. It repeats the caller's checks for
    // NF-e use and for a document, so it holds them when called on its own too.
    TVendaNF* venda = m_.Documento();
    if (!m_.FUsaNFe || !venda)
        return;
    const auto& di = venda->GetInfoImportacaoNFE();
    const QString serie = serieComplemento(Serie);
    for (int i = 0; i < di->QuantidadeProdutos(); ++i) {
        const TProdutoAdicao* p = di->GetProduto(i);
        // The row is keyed by company, note, series and product, without grade. If a product
        // appears twice in the declaration, its second pass finds the row of the first and updates
        // it, so the last values remain.
        const bool existe = !primeiroValor(m_.Conexao(),
                                           u"SELECT 1 FROM COMPLNFEI WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = "
                                           ":PNumNf AND SERIE = :PSerie AND CODPROD = :PCodProd"_s,
                                           {{u"PCodEmpresa"_s, CodEmpresa},
                                            {u"PNumNf"_s, NumNf},
                                            {u"PSerie"_s, serie},
                                            {u"PCodProd"_s, p->CodProd}})
                                 .isNull();
        // A new query for each product, as the statement text is appended to and changes between
        // update and insert from one product to the next.
        TSQLQuery q(m_.Conexao());
        if (existe)
            q.SQL() << u"UPDATE COMPLNFEI SET CODFABRIC = :PCodFabric, VLRBCII = :PVlrBCII, VLRDESPADU = "
                       ":PVlrDespAdu, VLRII = :PVlrII, VLRIOF = :PVlrIOF, VLRBCPISCOFINS = :PVlrBCPisCofins, "
                       "CHAVENFEORIGEM = '', AFRMMITEM = :PAFRMMItem, SISCOMEXITEM = :PSISCOMEXItem, TOTALITEM = "
                       ":PTotalItem WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf AND SERIE = :PSerie AND "
                       "CODPROD = :PCodProd"_s;
        else
            q.SQL() << u"INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, "
                       "VLRII, VLRIOF, VLRBCPISCOFINS, CHAVENFEORIGEM, AFRMMITEM, SISCOMEXITEM, TOTALITEM) VALUES "
                       "(:PCodEmpresa, :PNumNf, :PSerie, :PCodProd, :PCodFabric, :PVlrBCII, :PVlrDespAdu, :PVlrII, "
                       ":PVlrIOF, :PVlrBCPisCofins, '', :PAFRMMItem, :PSISCOMEXItem, :PTotalItem)"_s;
        // These bindings feed whichever statement was chosen, so the two must go on sharing their
        // parameter names.
        q.ParamByName(u"PCodEmpresa"_s).SetAsString(CodEmpresa);
        q.ParamByName(u"PNumNf"_s).SetAsString(NumNf);
        q.ParamByName(u"PSerie"_s).SetAsString(serie);
        q.ParamByName(u"PCodProd"_s).SetAsString(p->CodProd);
        q.ParamByName(u"PCodFabric"_s).SetAsString(p->CodFabric);
        q.ParamByName(u"PVlrBCII"_s).SetAsFloat(p->VlrBCII);
        q.ParamByName(u"PVlrDespAdu"_s).SetAsFloat(p->VlrDespAdu);
        q.ParamByName(u"PVlrII"_s).SetAsFloat(p->VlrII);
        q.ParamByName(u"PVlrIOF"_s).SetAsFloat(p->VlrIOF);
        q.ParamByName(u"PVlrBCPisCofins"_s).SetAsFloat(p->VlrBCPisCofins);
        q.ParamByName(u"PAFRMMItem"_s).SetAsFloat(p->AFRMMItem);
        q.ParamByName(u"PSISCOMEXItem"_s).SetAsFloat(p->SISCOMEXItem);
        q.ParamByName(u"PTotalItem"_s).SetAsFloat(p->TOTALITEM);
        q.ExecSQL();
    }
}

bool TTransporteFatura::exportacaoAtiva()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    // The tests run from left to right: without NF-e or without an operation, the fiscal
    // configuration is not queried.
    return m_.FUsaNFe && op && configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op->GetCodoper()) != 0;
}

void TTransporteFatura::PGravaComplNFeExportacao(const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie)
{
    // Export data is written only when the invoice uses NF-e and its operation counts as an
    // export; otherwise neither the header nor the item rows are touched.
    if (!exportacaoAtiva())
        return;
    // The series is used exactly as received here, while the import writers pad theirs: "1" stays
    // "1" in this key and becomes "01" in theirs.
    const consultaFatura::Parametros chave = {
        {u"PCodEmpresa"_s, CodEmpresa}, {u"PNumNf"_s, NumNf}, {u"PSerie"_s, Serie}};
    // The header row is only created when missing. One that exists is left as it is, so
    // declaration data already in it is kept.
    if (primeiroValor(m_.Conexao(),
                      u"SELECT 1 FROM COMPLNFE WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf AND SERIE = "
                      ":PSerie"_s,
                      chave)
            .isNull())
        consultaFatura::executa(m_.Conexao(),
                                u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES (:PCodEmpresa, :PNumNf, "
                                ":PSerie)"_s,
                                chave);
    // Called whether the header was just created or already there, so the item rows are rewritten
    // on each billing of the note.
    PGravaComplNfeIExportacao(CodEmpresa, NumNf, Serie);
}

void TTransporteFatura::PGravaComplNfeIExportacao(const QString& CodEmpresa, const QString& NumNf,
                                                  const QString& Serie)
{
    // Replaces the note's item rows instead of updating them one by one, so writing the same note
    // again leaves no row of a product that has since gone from the export data.
    TVendaNF* venda = m_.Documento();
    if (!exportacaoAtiva() || !venda)
        return;
    // The delete covers every COMPLNFEI row under this company, note and series, whichever writer
    // put it there. It has to come before the loop, or it would remove the rows just inserted.
    consultaFatura::executa(m_.Conexao(),
                            u"DELETE FROM COMPLNFEI WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf AND SERIE = "
                            ":PSerie"_s,
                            {{u"PCodEmpresa"_s, CodEmpresa}, {u"PNumNf"_s, NumNf}, {u"PSerie"_s, Serie}});
    const auto& exportacao = venda->GetInfoExportacaoNFE();
    // Each record becomes a row of its own with no search for an existing one, so a product
    // exported under several origin keys gets several rows. An empty list leaves the note without
    // item rows.
    for (int i = 0; i < exportacao->Count(); ++i) {
        const TProdutoExporta* p = exportacao->Items(i);
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, NRDRAWBACK, NRREGEXPORT, "
                   "QUANTEXPORT, CHAVENFEORIGEM) VALUES (:PCodEmpresa, :PNumNf, :PSerie, :PCodProd, :PNrDrawback, "
                   ":PNrRegExport, :PQuantExport, :PChaveNfeOrigem)"_s;
        q.ParamByName(u"PCodEmpresa"_s).SetAsString(CodEmpresa);
        q.ParamByName(u"PNumNf"_s).SetAsString(NumNf);
        q.ParamByName(u"PSerie"_s).SetAsString(Serie);
        q.ParamByName(u"PCodProd"_s).SetAsString(p->CodProd);
        q.ParamByName(u"PNrDrawback"_s).SetAsString(p->NrDrawback);
        q.ParamByName(u"PNrRegExport"_s).SetAsString(p->NrRegExport);
        q.ParamByName(u"PQuantExport"_s).SetAsFloat(p->QuantExport);
        q.ParamByName(u"PChaveNfeOrigem"_s).SetAsString(p->ChaveNfeOrigem);
        q.ExecSQL();
    }
}
