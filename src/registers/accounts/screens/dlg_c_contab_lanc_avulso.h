#pragma once

#include "core/screens/frm_basico.h"

class QPushButton;
class QTableWidget;
class QTimer;
class TContasLancAvulso;

// "Contas Contábeis Para Lançamento Avulso Do Caixa": the chart accounts
// with their marks for one cash account, shown modally by the cash accounts
// register over the engine it keeps (not owned). A double click, Enter or
// Space toggles a row; typed digits find a reduced code (a pause of 1.5 s
// starts a new search); a click on a title sorts; "&Ok" stores the marks
// when it is enabled.
class TFDlgCContabLancAvulso : public TFrmBasico {
    Q_OBJECT
public:
    TFDlgCContabLancAvulso(TContasLancAvulso& Motor, QWidget* Pai = nullptr);

    // The list of the engine, drawn again (the register loads the engine
    // before each showing).
    void Mostrar();

    QTableWidget* Grade() const { return grade_; }
    QPushButton* BtOk() const { return btOk_; }

protected:
    bool TeclaEsc(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;

private:
    void preencher();
    void marca(int Linha);
    void ok();

    TContasLancAvulso& motor_;
    QTableWidget* grade_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QTimer* digitacao_ = nullptr;
    bool ajustando_ = false;
};
