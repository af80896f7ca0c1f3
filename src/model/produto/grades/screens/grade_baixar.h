#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/grades/col_prod_grade.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TSQLConnection;

// The pairs of grades of a product and of the product its movements lower
// the stock of ("Cadastro Relação Grade X Grade Baixar"). The dialog writes
// no table: at OK it rewrites the register's relation list, which the
// register stores with the product. OK is refused until every grade of the
// product is paired.
class TFGradeBaixar : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFGradeBaixar(QWidget* Pai = nullptr);
    ~TFGradeBaixar() override;

    // Fills the dialog, shows the pairs of Relacao, runs it and, when the
    // user leaves with OK, rebuilds Relacao from the grid. TipoGrade is the
    // product's grade kind in the register (0 none), Codigos the register's
    // code list of the product's grades.
    TColProdGrade& FRelacionarGrades(TSQLConnection* Conexao, TColProdGrade& Relacao, int TipoGrade,
                                     const QStringList& Codigos, const QString& CodProdBaixar, const QString& CodProd);

    QLineEdit* CodProd;
    QLineEdit* MostraProduto;
    QLineEdit* CodProdBaixar;
    QLineEdit* MostraProdutoBaixar;
    QListWidget* ListaGradesProduto;
    QListWidget* ListaGradesBaixar;
    QTableWidget* GridRelacao;
    QPushButton* btIncluiItem;
    QPushButton* btRetornaItem;
    QPushButton* BtLimpar;
    QPushButton* BtOK;
    QPushButton* BtSair;

    // Fills the lists and shows the pairs: what the dialog does before it is
    // shown, and Limpar again.
    void Preparar(TSQLConnection* Conexao, const TColProdGrade& Relacao, int TipoGrade, const QStringList& Codigos,
                  const QString& CodProdBaixar, const QString& CodProd);
    void btIncluiItemClick();
    void btRetornaItemClick();
    void BtLimparClick();
    void BtOKClick();
    // Marks or unmarks a grid row for undoing.
    void GridDuploClique(int Linha);
    // The pairs of the grid as OK hands them back.
    TColProdGrade Relacoes() const;

    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

private:
    enum Coluna { ColProduto, ColGrade, ColProdutoBaixar, ColGradeBaixar, ColMarca };

    void preencher();
    void adicionaPar(const QString& Produto, const QString& Grade, const QString& Baixar, const QString& GradeBaixar);
    int linhasPreenchidas() const;
    void atualizaBotoes();

    TSQLConnection* conexao_ = nullptr;
    TColProdGrade relacao_;
    int tipo_ = 0;
    int tipoBaixar_ = 0;
    QStringList codigos_;
    QString codProd_;
    QString codProdBaixar_;
    int itensAoMostrar_ = 0;
};
