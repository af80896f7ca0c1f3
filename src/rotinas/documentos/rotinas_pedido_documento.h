#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

// Routines the order and invoice screens share about one order or
// document: fractional quantities, the product search statement, the NF-e
// checks made before issuing, the e-commerce link of an order, the rounding
// of a fiscal coupon, the reason an NF-e was denied and the batches printed
// under an item. Values always reach the database as bound parameters.
// Database errors reach the caller unless a routine says otherwise.

// False, after the warning "Esse produto não pode ser fracionado.", when the
// quantity ("1.234,5": dots are thousands) has a fraction and the billing
// parameters control fractions while the product whose stock the sale
// lowers is not fractionable. A quantity that is no number raises
// EConvertError. Reads on the main database (DbMovanta).
bool FValidaFracionado(const QString& CodProd, const QString& Quantidade);

// The statement of the product search: the product's columns, its prices
// from PRODUTO or, with PrecoPorFilial "S", from the logged branch's
// PRECOFILIAL row, restricted to the branch's products as the register's
// parameters say.
void FMontaSQLProduto(const QString& PrecoPorFilial, QString& SQL);

// Texto with the product's price columns taken from PRECOFILIAL instead.
void FTrocaColunasPrecoFilial(const QString& Texto, QString& Result);

// False, after the warning "A NF-e deve ter pelo menos um item que seja
// produto sujeito ao ICMS.", when a branch in Minas Gerais would issue an
// NF-e (without NFS-e) of an order whose items all carry ISS and whose
// operation is not a service.
bool FValidaItemICMSNFe(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                        const QString& TipoPedido, const QString& CodCliente, bool UtilizaNFe, bool UtilizaNFSe);

// The order has loose items ("P" products; "S" services too unless the
// branch prints service invoices on continuous forms), which no electronic
// invoice may carry.
bool FPossuiItensAvulsos(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                         const QString& TipoPedido, const QString& CodCliente);

// The order is linked to an e-commerce order (false where the e-commerce
// tables are not installed).
bool FPedidoEcommerce(TSQLConnection* Conexao, const QString& CodPedido, const QString& CodEmpresa);
// The e-commerce order code of a sales order; empty when it has none. A
// failure is warned about ("Erro ao verificar se o pedido foi emitido via
// Ecommerce: ") and the code stays empty.
void PRetornaPedidoEcommerce(TCustomConnection* Conexao, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodEmpresa, QString& CodPedidoEcom);

// The coupon was closed with truncation (ENCERRA.TRUNCARRED "T"), on the
// main database (DbMovanta).
bool FCupomTruncado(const QString& CodEmpresa, const QString& PDV, const QString& Cupom);
// Valor truncated or rounded to 2 places as the coupon was; PdvCupom holds
// the point of sale in its first 2 characters and the coupon in the next 6.
double FArredondaCupom(const QString& CodEmpresa, const QString& PdvCupom, double Valor);

// The reason of a denied NF-e (status 301, 302 or 303); empty otherwise.
void PRetornaMotivoDenegacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                             TSQLConnection* Conexao, bool UsoDenegado, bool SerieEletronica, QString& Texto);

// The batches of one item of a document, for printing, as lines of text:
// with Compacto one line "Lote(s): A1(2,00) / B2(3,00)", else one line per
// batch with its quantity and dates. Tipo "A" reads the batches entered by
// the document itself. The caller's queries are reopened here.
QStringList FTextoLotes(const QString& Documento, const QString& CodProd, const QString& Tipo, bool Compacto,
                        TSQLQuery& QLotes, TSQLQuery& QLoteMovBaixa, int Decimais, bool SoCodigos);
