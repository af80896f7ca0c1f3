#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TClasfisc;
class TCompprod;
class TProduto;
class TSQLConnection;
namespace grades {
class TColProdgrade;
class TProdgrade;
}  // namespace grades

// The product questions of the sales, invoice, purchase and register
// screens: a product found from what the user typed (code, reference,
// manufacturer's reference, a grade's barcode or a replaced reference) with
// its stock in the logged branch, whether a fractional quantity is allowed,
// a grade's description, a branch's stock row, and the product's kit,
// movement, write-off, classification, sales average, code and service
// facts.
//
// One object for the process, without state. Every operation reads on the
// business layer's shared connection (TConexao) and the logged branch of
// the session; what it returns belongs to the caller. The stock comes from
// the stock business object of that connection.
class TProdutoBO {
public:
    static TProdutoBO* getInstancia();
    static TProdutoBO* get() { return getInstancia(); }
    static void destruirInstancia();

    // Up to three tries, one per search key of the installation (the
    // product code with SomenteCodigo or when no key names a column; a key
    // that names none keeps the column of the try before), codes tied to
    // the branch as PARACAD.CODEMPRESAPROD says; the first product found,
    // with its stock, or nullptr. A code is its first six characters,
    // zero-padded. Raises "Falha ao buscar produto.\r" and the cause.
    std::unique_ptr<TProduto> BuscaProduto(const QString& Codigo, bool SomenteCodigo);
    // PorCodigo: the product of that code with its stock. Otherwise the
    // text (an old reference taken as its current one), upper case, is
    // searched as BuscaProduto does, then as a grade's barcode; the product
    // found remembers the text searched. Raises as BuscaProduto.
    std::unique_ptr<TProduto> RetornaProduto(const QString& Codigo, bool PorCodigo, bool CarregaDetalhe);
    // False only for a fractional quantity, with PARAFAT controlling
    // fractional products, of a product (or of its write-off product, when
    // it has one that exists) that is not fractional. Raises "Falha ao
    // verificar produto fracioando.\r" and the cause, also for a product
    // that does not exist.
    bool VerificaProdutoFracionado(const QString& Codigo, double Quantidade);
    // "GRADE PADRÃO" for grade "0000"; the GRADE description for grid kinds
    // 1 and 2 (stock kinds 3 and 4); for kind 5 the descriptions of the
    // division-1 subgrade of characters 1-2 and the division-2 subgrade of
    // characters 3-4, joined by a blank (when both exist); else empty.
    void RetornaDescricaoGrade(uint8_t TipoEstoque, const QString& Codgrade, QString& Descricao);
    // Raises "Falha ao atualizar dados do produto.\r" and the cause.
    bool AtualizaProduto(const TProduto& Produto);
    // The reference that replaced an old one; empty when none did. Raises
    // "Falha ao buscar referência atual do produto.\r" and the cause.
    void RetornaReferenciaAtual(const QString& ReferenciaAntiga, QString& ReferenciaAtual);
    // The grade whose barcode is Codigo, or nullptr. Raises "Falha ao buscar
    // grade pela referência.\r" and the cause.
    std::unique_ptr<grades::TProdgrade> RetornaGradePorReferencia(const QString& Codigo);
    // Whether a kit is made of the product. Raises "Falha ao verificar se
    // produto é Kit.\r" and the cause.
    bool ProdutoEhKit(const QString& Codprod);
    void RetornaDescricao(const QString& Codprod, QString& Descricao);
    // The branch's stock row of the product and grade (for grid kind 2, the
    // "0000" row given the grade asked for), described; a new empty row,
    // described, when there is none. Never nullptr.
    std::unique_ptr<TCompprod> RetornaCompprod(const QString& Codprod, const QString& Codempresa,
                                               uint8_t TipoEstoque, const QString& Codgrade);
    // Whether a product of the branch has that reference.
    bool ExisteReferencia(const QString& Codempresa, const QString& Referencia);
    int RetornaMaiorCodigo();
    // Whether the product moved stock in one of the grades.
    bool ExisteMovimentoGrade(const QString& Codprod, const QStringList& Grades);
    std::unique_ptr<TClasfisc> RetornaClasfisc(const QString& Codclasfis);
    // The product's grades; nullptr when it has none.
    std::unique_ptr<grades::TColProdgrade> RetornaGrades(const QString& Codprod);
    std::unique_ptr<grades::TProdgrade> RetornaGrade(const QString& Codprod, const QString& Codgrade);
    // Whether the service product has an activity code in the city that is
    // on the city's service list.
    bool PossuiAtividadeMunicipio(const QString& Codprod, const QString& Codmunicipio);
    uint8_t RetornaTipoEstoque(const QString& Codprod);
    // The units the branch sold of the product between the two days (sales
    // movements 51, 55, 56 and 58) per whole day between them, times 30 for
    // Periodo "M"; 0 without sales. Two equal days count as one day.
    double RetornaMediaVendas(const QString& Codprod, const QString& Codempresa, const QDate& DataIni,
                              const QDate& DataFim, const QString& Periodo);
    void RetornaProximoCodigo(QString& Codigo);
    // The NCM of the product's fiscal classification; empty for a service
    // or a product not found.
    void RetornaNCM(const QString& Codigo, QString& NCM);
    // "Filho": another product writes its stock off from this one; "Pai":
    // this one writes its stock off from another; false for a blank code or
    // another kind. Raises the cause, "\r" and its class.
    bool VerificaProdutoBaixa(const QString& Codprod, const QString& Tipo);

private:
    TProdutoBO() = default;
    static TSQLConnection* conexao();
    void anexarEstoque(TProduto& Produto);
};
