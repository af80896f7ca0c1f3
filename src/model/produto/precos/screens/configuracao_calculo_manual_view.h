#pragma once

#include "core/screens/frm_basico.h"

#include <memory>
#include <vector>

class QCheckBox;
class QRadioButton;
class QPushButton;
class TNumEdit;

// The settings of the manual cost and sale price calculation: per
// component, where its percentage comes from ("Dado NF" the entry invoice,
// "Parâm." the last calculation or the default), whether the user may
// change it and its default. Reached from the calculation screen after a
// supervisor's release; the caller runs it and frees it.
class TfrmConfigCalculoManual : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmConfigCalculoManual(QWidget* Pai = nullptr);
    ~TfrmConfigCalculoManual() override;

    int Executa();

    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

    template <class W>
    W* Controle(const char* Nome) const { return findChild<W*>(QLatin1String(Nome)); }

    void FormShow();
    void btnOkClick();
    void btnLimparClick();
    // Warns and focuses the edit when its value is out of range.
    bool ValidaValor(TNumEdit* Edit);
    bool GravaConfiguracao();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    struct Linha;
    static const std::vector<Linha>& linhas();
};
