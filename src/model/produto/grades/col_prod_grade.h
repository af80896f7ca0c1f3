#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// One grade of a product with the grade of its derived product whose stock
// a sale of it writes off ("Grade Baixar"): a PRODGRADE row's code,
// barcode, price and CODGRADEBAIXAR.
struct TProdGrade {
    QString CodProd;
    QString CodGrade;
    QString CodBarra;
    QString CodGradeBaixar;
    double PrecoGrade = 0;

    // The description of a product's grade: "GRADE PADRÃO" for a product
    // without grades or the standard grade "0000"; empty when the product
    // has no row of that grade or its kind is none of 1 to 3; GRADE's
    // description for kinds 1 and 2; for the composite kind the
    // descriptions of its two sub-grades (division 1, a blank, division 2).
    static QString RetornaDescricaoGradeProduto(TSQLConnection* Conexao, const QString& CodProd,
                                                const QString& CodGrade);
    // The description of a grade code for a grade kind: the composite kind's
    // two sub-grade descriptions (each empty when absent) joined by a blank,
    // GRADE's description otherwise.
    static QString RetornaDescricaoGrade(TSQLConnection* Conexao, const QString& CodGrade, int TipoGrade);
};

// The grades of the product on the product register with their grade to
// write off, bound to the connection given (not owned); it reads and writes
// PRODGRADE there and starts no transaction of its own. Copies share the
// connection.
class TColProdGrade {
public:
    explicit TColProdGrade(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    TSQLConnection* Conexao() const { return conexao_; }
    void DefinirConexao(TSQLConnection* Conexao) { conexao_ = Conexao; }

    void Adiciona(const TProdGrade& Item) { itens_ << Item; }
    void Limpa() { itens_.clear(); }
    // Appends one item per PRODGRADE row of the product, in grade order;
    // with SoGradeBaixar only the rows whose CODGRADEBAIXAR is neither null
    // nor empty.
    void Carrega(const QString& CodProd, bool SoGradeBaixar);
    // Gives every item the product's code (a new product got its code).
    void DefineCodProd(const QString& CodProd);
    // PRODGRADE.CODGRADEBAIXAR of the item's product and grade.
    void GravaGradeBaixar(const TProdGrade& Item);
    // GravaGradeBaixar for every item, in list order.
    void GravaTodas();

    // The items as a plain list, and a new list of items kept on the same
    // connection.
    const QList<TProdGrade>& Itens() const { return itens_; }
    void DefinirItens(const QList<TProdGrade>& Itens) { itens_ = Itens; }

    qsizetype Count() const { return itens_.size(); }
    bool isEmpty() const { return itens_.isEmpty(); }
    const TProdGrade& at(qsizetype I) const { return itens_.at(I); }
    QList<TProdGrade>::const_iterator begin() const { return itens_.cbegin(); }
    QList<TProdGrade>::const_iterator end() const { return itens_.cend(); }

private:
    TSQLConnection* conexao_;
    QList<TProdGrade> itens_;
};
