#pragma once

#include "core/screens/frm_basico.h"
#include "invoicing/entryform/engine/receituario_item.h"

#include <QList>

class QAbstractItemDelegate;
class QCheckBox;
class QPushButton;
class QTableWidget;

// "Controle de Receituário": one row per product of the document sold on
// prescription; the clerk types each product's prescription number (ten
// digits at most). With "Repetir número do receituário ao confirmar"
// checked, Enter on a number copies it into the following rows that have
// none.
class TFControleReceituario : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFControleReceituario(QWidget* Pai = nullptr);

    // An empty list answers true without showing anything. After OK, Lista
    // holds only the rows that have a number and the answer is true only
    // when every row had one; after Cancel the answer is false and Lista is
    // as it was.
    bool Executar(QList<TReceituarioItem>& Lista);
    // The same over a new dialog on the active window.
    static bool FControleReceituario(QList<TReceituarioItem>& Lista);
    // Fills the slot the entry form's dialogs hand their call to.
    static void Registrar();

    QTableWidget* GridProdutos;
    QCheckBox* CbRepete;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

    // Enter in the prescription column of the current row.
    void EnterNaGrade();
    void BtLimparClick();

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

private:
    static constexpr int kColunaReceituario = 2;
    QAbstractItemDelegate* editor_;
};
