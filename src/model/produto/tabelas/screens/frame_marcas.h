#pragma once

#include <QFrame>

class QComboBox;
class QLineEdit;
class QPushButton;
class TClientDataSet;

// The brand field that other screens embed: the code, a "+" button that
// opens the brand register, and a list of the brands by name. The host reads
// the chosen brand as the code's text (empty: no brand).
class TFrameMarcas : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMarcas(QWidget* Pai = nullptr);
    ~TFrameMarcas() override;

    QLineEdit* edtCodMarca;
    QPushButton* btnIncluiMarca;
    QComboBox* cmbMostraMarca;
    TClientDataSet* cdsMarcas;

    // Loads the list of brands by name; the host calls it when it opens.
    virtual void Carrega();
    // True for an empty code or a listed brand (then chosen in the list);
    // otherwise warns "Marca de produto não cadastrada.", clears and focuses
    // the code and answers false.
    bool ValidaMarca();
    // Opens the brand register modally, then loads the list again.
    void btnIncluiMarcaClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void codigoAlterado();
    void escolhaNaLista();
    void preencheLista();
};
