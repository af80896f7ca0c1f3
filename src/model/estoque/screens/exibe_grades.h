#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QPushButton;
class QTableView;
class TClientDataSet;
class TSQLConnection;

// "Grades": the clerk picks one grade (size, colour or other variant) of a
// product from the grades of its stock in the logged branch. The list is
// shown ordered by grade code; the position handed back is the grade's
// place in the product's own grade list. Reads run on the connection given
// (the caller's, so its uncommitted rows are seen) or on the main one.
class TfrmExibeGrades : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmExibeGrades(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TfrmExibeGrades() override;

    // True on OK, with the current row's grade code, description and
    // position; false otherwise. A product without grades opens an empty
    // list, on which OK answers position 0 and empty texts. Failures are
    // raised as "Houve um problema ao consultar as grades do produto.\r" +
    // the cause + "\r" + the failure's kind.
    static bool FExibeGrades(const QString& CodProd, QString& CodGrade, QString& DescGrade, int& Posicao,
                             TSQLConnection* Conexao = nullptr);

    QTableView* gridGrades;
    QPushButton* btnOk;
    QPushButton* btnSair;
    TClientDataSet* cdsGrades;

    void PCarregaGrades(const QString& CodProd);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    TSQLConnection* conexao_;
};
