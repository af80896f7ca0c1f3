/*
 * Turns an invoice into one J1 record for its totals and one J2 record per item, and keeps an MD5
 * digest of each in a mirror table tied to the record by id. GeraRegistrosNota fills the records
 * from the invoice, its branch, customer, products and parameters, then passes them to
 * GravaRegistroJ1 and GravaRegistroJ2. Those save the record first, compute its digest, look up
 * its id and save the mirror. Cancelling changes the J1 and saves it by the same path, so its
 * digest follows; deleting removes mirrors along with records. The object is a single shared
 * instance that works on the connection of TConexao.
 */
#include "model/fiscal/pdv/registros_ecf_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/complementos/complnfce.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/pdv/ecf_registroj_dao.h"
#include "model/fiscal/pdv/espelho_ecf_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

namespace {

// The static lives inside the function so that it is built on first use. It is returned by
// reference because getInstancia fills the same pointer that destruirInstancia empties.
std::unique_ptr<TRegistrosECFBO>& instanciaRegistrosEcf()
{
    static std::unique_ptr<TRegistrosECFBO> instancia;
    return instancia;
}

// Amounts of the J digests: thousands grouped, up to five decimals without
// trailing zeros, no integer digit below one, nothing for zero.
QString valorRegistroEcf(double Valor)
{
    // In the mask the point places the decimals and the comma only turns grouping on, so the five
    // # after the point allow five decimals. An amount of 0.5 gives ",5".
    return formatarMascara(QStringLiteral("#.###,##"), Valor);
}

// Builds a totalizer code from a prefix and a rate with two decimals, dropping the decimal comma:
// "T" with 18 becomes "18,00" and then "T1800", and 7 gives "T0700".
QString aliquotaRegistroEcf(const QString& Prefixo, double Aliquota)
{
    return Prefixo + formatarMascara(QStringLiteral("00.00"), Aliquota).remove(QLatin1Char(','));
}

}  // namespace

TRegistrosECFBO* TRegistrosECFBO::getInstancia()
{
    std::unique_ptr<TRegistrosECFBO>& i = instanciaRegistrosEcf();
    if (!i)
        i.reset(new TRegistrosECFBO());
    return i.get();
}

// Pointers handed out by getInstancia are invalid after this. A later getInstancia builds a new
// instance.
void TRegistrosECFBO::destruirInstancia()
{
    instanciaRegistrosEcf().reset();
}

// The connection is asked of TConexao on each use and not stored here, so this object holds no
// pointer that could outlast it.
TSQLConnection* TRegistrosECFBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// The record must be saved before its id is looked up, since the mirror needs the id of the stored
// row and RetornaIdJ1 answers 0 while there is none. The digest is taken from the object passed
// in, not from the row read back.
void TRegistrosECFBO::GravaRegistroJ1(const TEcf_registroj1& Registro)
{
    TEcf_registroj1Dao(conexao()).Gravar(Registro);
    QString md5;
    GeraMD5J1(Registro, md5);
    GravaEspelhoJ1(RetornaIdJ1(Registro.GetCodempresa(), Registro.GetNumnotafiscal(), Registro.GetSerienotafiscal()),
                   md5);
}

// Same sequence as GravaRegistroJ1, with the item number added to the key because an invoice has
// several J2 rows.
void TRegistrosECFBO::GravaRegistroJ2(const TEcf_registroj2& Registro)
{
    TEcf_registroj2Dao(conexao()).Gravar(Registro);
    QString md5;
    GeraMD5J2(Registro, md5);
    GravaEspelhoJ2(RetornaIdJ2(Registro.GetCodempresa(), Registro.GetNumnotafiscal(), Registro.GetSerienotafiscal(),
                               Registro.GetItem()),
                   md5);
}

// The labels, their order and the number formats are all part of the digest, so altering any of
// them changes the MD5 of records whose data is the same. A zero amount leaves just its label, as
// in "VALORCANCACRESC:". The customer name is cut to 40 characters here only; the record keeps it
// whole. The branch code and the id do not take part.
void TRegistrosECFBO::GeraMD5J1(const TEcf_registroj1& r, QString& Md5)
{
    const QStringList linhas{QStringLiteral("CNPJ:") + r.GetCnpj(),
                             QStringLiteral("DATAEMISSAO:") + formatoBR::data(r.GetDataemissao()),
                             QStringLiteral("SUBTOTAL:") + valorRegistroEcf(r.GetSubtotal()),
                             QStringLiteral("DESCSUBTOTAL:") + valorRegistroEcf(r.GetDescsubtotal()),
                             QStringLiteral("INDTIPODESC:") + r.GetIndtipodesc(),
                             QStringLiteral("ACRESCSUBTOTAL:") + valorRegistroEcf(r.GetAcrescsubtotal()),
                             QStringLiteral("INDTIPOACRESC:") + r.GetIndtipoacresc(),
                             QStringLiteral("VALORTOTLIQ:") + valorRegistroEcf(r.GetValortotliq()),
                             QStringLiteral("INDCANCELAMENTO:") + r.GetIndcancelamento(),
                             QStringLiteral("VALORCANCACRESC:") + valorRegistroEcf(r.GetValorcancacresc()),
                             QStringLiteral("ORDEMDESCACRESC:") + r.GetOrdemdescacresc(),
                             QStringLiteral("NOMECLIENTE:") + r.GetNomecliente().left(40),
                             QStringLiteral("CGCCLIENTE:") + r.GetCgccliente(),
                             QStringLiteral("NUMNOTAFISCAL:") + r.GetNumnotafiscal(),
                             QStringLiteral("SERIENOTAFISCAL:") + r.GetSerienotafiscal(),
                             QStringLiteral("CHAVEACESSO:") + r.GetChaveacesso(),
                             QStringLiteral("TIPODOC:") + r.GetTipodoc()};
    TManipulaMD5::PGeraMD5DaLista(linhas, Md5);
}

// Follows the rules of GeraMD5J1 with the item's fields. The two decimal-place counts are written
// as plain integers, so a zero there appears as "0" and not as nothing, unlike the amounts.
void TRegistrosECFBO::GeraMD5J2(const TEcf_registroj2& r, QString& Md5)
{
    const QStringList linhas{QStringLiteral("CNPJ:") + r.GetCnpj(),
                             QStringLiteral("DATAEMISSAO:") + formatoBR::data(r.GetDataemissao()),
                             QStringLiteral("ITEM:") + r.GetItem(),
                             QStringLiteral("CODPROD:") + r.GetCodprod(),
                             QStringLiteral("DESCRICAO:") + r.GetDescricao(),
                             QStringLiteral("QUANTIDADE:") + valorRegistroEcf(r.GetQuantidade()),
                             QStringLiteral("UNIDADE:") + r.GetUnidade(),
                             QStringLiteral("VALORUNIT:") + valorRegistroEcf(r.GetValorunit()),
                             QStringLiteral("DESCITEM:") + valorRegistroEcf(r.GetDescitem()),
                             QStringLiteral("ACRESCITEM:") + valorRegistroEcf(r.GetAcrescitem()),
                             QStringLiteral("VALORTOTLIQ:") + valorRegistroEcf(r.GetValortotliq()),
                             QStringLiteral("TOTALIZADORPARC:") + r.GetTotalizadorparc(),
                             QStringLiteral("CASASDECQUANT:") + QString::number(r.GetCasasdecquant()),
                             QStringLiteral("CASASDECVALOR:") + QString::number(r.GetCasasdecvalor()),
                             QStringLiteral("NUMNOTAFISCAL:") + r.GetNumnotafiscal(),
                             QStringLiteral("SERIENOTAFISCAL:") + r.GetSerienotafiscal(),
                             QStringLiteral("CHAVEACESSO:") + r.GetChaveacesso(),
                             QStringLiteral("TIPODOC:") + r.GetTipodoc()};
    TManipulaMD5::PGeraMD5DaLista(linhas, Md5);
}

// Finds the id by the invoice key; 0 means that no record matches. The series must be in the form
// stored in the record, which GeraRegistrosNota may have taken from the branch instead of the
// invoice.
int TRegistrosECFBO::RetornaIdJ1(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                 const QString& SerieNotaFiscal)
{
    std::unique_ptr<TEcf_registroj1> r =
        TEcf_registroj1Dao(conexao()).RetornaRegistro(CodEmpresa, NumNotaFiscal, SerieNotaFiscal);
    return r ? r->GetId() : 0;
}

// Item is compared as text, so it must carry the padding GeraRegistrosNota gives it: "001", not
// "1".
int TRegistrosECFBO::RetornaIdJ2(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                 const QString& SerieNotaFiscal, const QString& Item)
{
    std::unique_ptr<TEcf_registroj2> r =
        TEcf_registroj2Dao(conexao()).RetornaRegistro(CodEmpresa, NumNotaFiscal, SerieNotaFiscal, Item);
    return r ? r->GetId() : 0;
}

void TRegistrosECFBO::GravaEspelhoJ1(int Id, const QString& Md5)
{
    TEspelhoecf_registroj1 espelho;
    espelho.SetId(Id);
    espelho.SetMd5(Md5);
    TEspelhoecf_registroj1Dao(conexao()).Gravar(espelho);
}

void TRegistrosECFBO::GravaEspelhoJ2(int Id, const QString& Md5)
{
    TEspelhoecf_registroj2 espelho;
    espelho.SetId(Id);
    espelho.SetMd5(Md5);
    TEspelhoecf_registroj2Dao(conexao()).Gravar(espelho);
}

// The record is read first because the mirror is deleted by id, which only the record supplies.
// Nothing happens when the invoice has no J1.
void TRegistrosECFBO::ExcluiRegistroJ1(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TEcf_registroj1Dao registros(conexao());
    std::unique_ptr<TEcf_registroj1> r = registros.RetornaRegistro(CodEmpresa, NumNF, Serie);
    if (!r)
        return;
    TEspelhoecf_registroj1Dao(conexao()).Excluir(r->GetId());
    registros.Excluir(r->GetCodempresa(), r->GetNumnotafiscal(), r->GetSerienotafiscal());
}

// Mirrors are deleted one at a time by the ids of the loaded rows, and only then the records, in
// one call by the invoice key with no item named.
void TRegistrosECFBO::ExcluiRegistrosJ2(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TEcf_registroj2Dao registros(conexao());
    std::unique_ptr<TColEcf_registroj2> itens = registros.RetornaRegistros(CodEmpresa, NumNF, Serie);
    if (!itens)
        return;
    TEspelhoecf_registroj2Dao espelhos(conexao());
    for (const TEcf_registroj2* r : itens->Itens())
        espelhos.Excluir(r->GetId());
    registros.Excluir(CodEmpresa, NumNF, Serie, {});
}

// Saves through GravaRegistroJ1 because the cancellation flag is part of the digest, and the
// mirror would otherwise keep the MD5 of the uncancelled record. J2 records hold no such flag and
// stay as they are. Without a J1 there is nothing to do.
void TRegistrosECFBO::CancelaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    std::unique_ptr<TEcf_registroj1> r = TEcf_registroj1Dao(conexao()).RetornaRegistro(CodEmpresa, NumNF, Serie);
    if (!r)
        return;
    r->SetIndcancelamento(QStringLiteral("S"));
    GravaRegistroJ1(*r);
}

// Compares the whole text: the four-digit forms serve the CSOSN codes and the three-digit ones the
// CODTRIBUT codes that GeraRegistrosNota passes. "0500" and "060" both give "F1", while an empty
// code, like any unlisted one, falls to "N1".
QString TRegistrosECFBO::RetornaTotalizadorParcial(const QString& Codigo)
{
    if (Codigo == QLatin1String("0400") || Codigo == QLatin1String("040"))
        return QStringLiteral("I1");
    if (Codigo == QLatin1String("0500") || Codigo == QLatin1String("060"))
        return QStringLiteral("F1");
    return QStringLiteral("N1");
}

// Writes the J1 before the items, so an invoice without an item list still gets its header record.
// An invoice that is not found writes nothing.
void TRegistrosECFBO::GeraRegistrosNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLConnection* cn = conexao();
    std::shared_ptr<TNfsaidc> nota = TNfsaidcDao(cn).Busca(CodEmpresa, NumNF, Serie, true);
    if (!nota)
        return;
    const std::shared_ptr<TColNfsaidi>& itens = nota->GetItens();
    // The header discount and the item discounts are added into one figure, as J1 has a single
    // discount field.
    const double desconto = nota->GetDescontovlr() + (itens ? itens->TotalDescontos() : 0);
    const double acrescimo = nota->GetOutrasdespesas();
    const double total = nota->GetTotalnf();
    const TFiliais* filial = nota->GetFilial().get();

    TEcf_registroj1 j1;
    j1.SetCodempresa(filial ? filial->GetCodempresa() : QString());
    j1.SetCnpj(filial ? filial->GetCgc() : QString());
    j1.SetDataemissao(nota->GetDt_emissao().date());
    // Works back from the net total to the amount before discount and surcharge: a total of 95
    // with a discount of 10 and a surcharge of 5 gives 95 + 10 - 5 = 100.
    j1.SetSubtotal(total + desconto - acrescimo);
    j1.SetDescsubtotal(desconto);
    j1.SetIndtipodesc(desconto > 0 ? QStringLiteral("V") : QStringLiteral(" "));
    j1.SetAcrescsubtotal(acrescimo);
    j1.SetIndtipoacresc(acrescimo > 0 ? QStringLiteral("V") : QStringLiteral(" "));
    j1.SetValortotliq(total);
    j1.SetIndcancelamento(nota->GetCancelado());
    j1.SetValorcancacresc(0);
    // The discount is tested first, so an invoice with both a discount and a surcharge gets "D".
    // With neither, the field holds one blank and not an empty string, which also counts in the
    // digest.
    j1.SetOrdemdescacresc(desconto > 0 ? QStringLiteral("D") : acrescimo > 0 ? QStringLiteral("A") : QStringLiteral(" "));
    // The walk-in customer is nobody in particular.
    const TCliente* cliente = nota->GetCliente().get();
    if (cliente && cliente->GetCodcliente() != QLatin1String("00000000")) {
        j1.SetNomecliente(cliente->GetNome());
        j1.SetCgccliente(cliente->GetCgccpf());
    }
    j1.SetNumnotafiscal(nota->GetNumnf());
    // Trimming serves the comparison, so "D " is recognized as "D". Series D and U are replaced by
    // the series configured in the branch; any other is stored as the invoice has it, untrimmed.
    const QString serie = nota->GetSerie().trimmed();
    if (serie == QLatin1String("D"))
        j1.SetSerienotafiscal(filial ? filial->GetSeriesintegrad() : QString());
    else if (serie == QLatin1String("U"))
        j1.SetSerienotafiscal(filial ? filial->GetSeriesintegra() : QString());
    else
        j1.SetSerienotafiscal(nota->GetSerie());

    // The complements are searched with the invoice's own series, not the replaced one now in j1.
    // An NF-e wins, and the NFC-e is queried only when there is none; with neither, the document
    // is type "1" and its key is a blank.
    std::unique_ptr<TComplnfe> nfe =
        TComplnfeDao(cn).RetornarComplnfe(nota->GetCodempresa(), nota->GetNumnf(), nota->GetSerie());
    if (nfe) {
        j1.SetChaveacesso(nfe->GetChaveacesso());
        j1.SetTipodoc(QStringLiteral("2"));
    } else if (std::unique_ptr<TComplnfce> nfce =
                   TComplnfceDao(cn).RetornaComplemento(nota->GetCodempresa(), nota->GetNumnf(), nota->GetSerie())) {
        j1.SetChaveacesso(nfce->GetChaveacesso());
        j1.SetTipodoc(QStringLiteral("3"));
    } else {
        j1.SetChaveacesso(QStringLiteral(" "));
        j1.SetTipodoc(QStringLiteral("1"));
    }
    GravaRegistroJ1(j1);

    if (!itens)
        return;
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const std::shared_ptr<const TParamecf> paramecf = parametros->RetornaParamecf();
    // Without the parameters this is false, and the items are identified by product code.
    const bool imprimeReferencia = paramecf && paramecf->GetImprimereferencia() == QLatin1String("R");
    const std::shared_ptr<const TParatlm> paratlm = parametros->RetornaParatlm();
    const std::shared_ptr<const TParafat> parafat = parametros->RetornaParafat();
    for (int i = 0; i < itens->Count(); ++i) {
        const TNfsaidi& item = *itens->GetItem(i);
        const TFiliais* filialItem = item.GetFilial().get();
        const TProduto* produto = item.GetProduto().get();
        // The tax regime comes from the item's own branch and decides whether CSOSN or CODTRIBUT
        // is read below.
        const bool simples = filialItem && filialItem->GetRegimetributario() == QLatin1String("S");

        TEcf_registroj2 j2;
        j2.SetCodempresa(filialItem ? filialItem->GetCodempresa() : QString());
        j2.SetCnpj(filialItem ? filialItem->GetCgc() : QString());
        j2.SetDataemissao(nota->GetDt_emissao().date());
        // The number is the position in the list starting at 1, padded to three digits: the first
        // item is "001".
        j2.SetItem(TFuncoes::PreencherZerosEsquerda(QString::number(i + 1), 3));
        if (produto) {
            // A product without a reference falls back to its code even when references are asked
            // for, so the field is not left blank for lack of one.
            j2.SetCodprod(imprimeReferencia && !produto->GetReferencia().isEmpty() ? produto->GetReferencia()
                                                                                  : produto->GetCodprod());
            j2.SetDescricao(produto->GetDescricao() + produto->GetDescricao2());
        } else {
            j2.SetCodprod(item.GetCodprod());
        }
        j2.SetQuantidade(item.GetQuantidade());
        j2.SetUnidade(item.GetUnidadesaida().left(3));
        j2.SetValorunit(item.GetPrecounit());
        j2.SetDescitem(item.GetDescrateado() + item.GetTotdescitem());
        j2.SetAcrescitem(0);
        // Only the item's own discount is deducted here, while the discount field above also
        // includes the prorated share. Two units at 10 with 1 of own discount and 0.50 prorated
        // give a discount of 1.50 and a net total of 19.
        j2.SetValortotliq(item.GetQuantidade() * item.GetPrecounit() - item.GetTotdescitem());

        // An item without a product takes the prefix "T".
        const QString prefixo =
            produto && produto->GetTipoprod() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("T");
        // The first source that applies wins: the item's rate, then, for a CFOP other than 5929,
        // the item's tax code. Under 5929 the product decides instead, by its point-of-sale rate
        // if positive, otherwise by its tax code. An item with rate 0, CFOP 5929 and a product
        // rate of 12 gives "T1200" with prefix "T".
        if (item.GetAliqicm() > 0) {
            j2.SetTotalizadorparc(aliquotaRegistroEcf(prefixo, item.GetAliqicm()));
        } else if (item.GetCfop() != QLatin1String("5929")) {
            j2.SetTotalizadorparc(RetornaTotalizadorParcial(simples ? item.GetCodcsosn() : item.GetCodtribut()));
        } else if (produto && produto->GetAliqicmspdv() > 0) {
            j2.SetTotalizadorparc(aliquotaRegistroEcf(prefixo, produto->GetAliqicmspdv()));
        } else {
            // The code stays empty without a product, or without the product detail when CSOSN is
            // needed, and the totalizer is then "N1".
            QString codigo;
            if (produto)
                codigo = simples ? (produto->GetProdutodetalhe() ? produto->GetProdutodetalhe()->GetCodcsosn() : QString())
                                 : produto->GetCodtribut00();
            j2.SetTotalizadorparc(RetornaTotalizadorParcial(codigo));
        }
        j2.SetCasasdecquant(paratlm ? paratlm->GetDecimaisqtdedignf() : 0);
        j2.SetCasasdecvalor(parafat ? parafat->GetDecimaisprecodignf() : 0);
        // These four are copied from j1 and not from the invoice, so that the items carry the same
        // replaced series, access key and document type as their header.
        j2.SetNumnotafiscal(j1.GetNumnotafiscal());
        j2.SetSerienotafiscal(j1.GetSerienotafiscal());
        j2.SetChaveacesso(j1.GetChaveacesso());
        j2.SetTipodoc(j1.GetTipodoc());
        GravaRegistroJ2(j2);
    }
}
