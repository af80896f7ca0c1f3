#pragma once

#include "core/funcoes/registro.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TSQLConnection;
class TEstoqueFilialPesquisa;
class TLotePesquisa;
class TQtdCompradaPesquisa;

// What the product search shows beside the current row, read on the
// connection given (not owned): the branch's stock, the grade, the
// product's similar products and applications.
class TConsultasPesquisaProduto {
public:
    explicit TConsultasPesquisaProduto(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The product's stock in the branch (every grade); 0 without rows.
    double EstoqueFilial(const QString& CodEmpresa, const QString& CodProd) const;
    // "0000 - Grade Padrão", or the row's grade among the product's grades:
    // for a product of two divisions (GRADE 3) the two sub-grade codes,
    // " - " and their descriptions; else the grade's code and description.
    QString RotuloGrade(const QString& CodProd, const QString& CodGrade) const;
    // Codes declared similar to the product, either way round and through
    // a shared similar product; never the product itself.
    QStringList Similares(const QString& CodProd) const;
    // Every application (code, name), by name.
    QList<QPair<QString, QString>> Aplicacoes() const;
    // The applications of the product (names, distinct), or every
    // application's name when CodProd is empty.
    QStringList AplicacoesDoProduto(const QString& CodProd) const;
    // The current reference of an old one; empty when it has none.
    QString ReferenciaAtual(const QString& Referencia) const;

    // The stock of the grade in every active branch, the product's open
    // lots (of the branch, when given) and its quantities still to come on
    // open purchase orders of the branch (see IEstoquesPesquisaProduto).
    static QList<TEstoqueFilialPesquisa> EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                                            const QString& CodGrade);
    static QList<TLotePesquisa> Lotes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& CodProd);
    static QList<TQtdCompradaPesquisa> QuantidadesCompradas(TSQLConnection* Conexao,
                                                                                const QString& CodEmpresa,
                                                                                const QString& CodProd);
    // The first branch (by code) other than the one given; none when there
    // is no other.
    static std::optional<QString> PrimeiraOutraFilial(TSQLConnection* Conexao, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};

// What the product search needs of the product catalogue that is not built
// here: resolving a typed code, reference or barcode to a product (the
// barcode-only sale mode) and the product's photo. The catalogue registers
// its implementation at start-up; without one the search runs its normal
// reference condition and shows no photo.
class IServicosProdutoPesquisa {
public:
    virtual ~IServicosProdutoPesquisa() = default;
    // The product's code when the text is its code, reference or barcode.
    virtual std::optional<QString> PesquisaProduto(TSQLConnection* Conexao, const QString& Texto) = 0;
    // The photo shown for the product (a null image for none).
    virtual QImage FotoProduto(TSQLConnection* Conexao, const QString& CodProd) = 0;
};

// Registered in Registro<IServicosProdutoPesquisa> (not owned).
