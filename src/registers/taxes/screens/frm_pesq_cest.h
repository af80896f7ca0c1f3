#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Pesquisa de CEST": the pick-list of CEST codes by part of the
// description or of the code, the full description of the current row
// shown below; a code stored with anything but digits cannot be chosen.
class TfrmPesqCest : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmPesqCest(QWidget* Pai = nullptr);

    // The pick-list shown modally: true, with the chosen code and
    // description, when it closed with Ok. A failure is raised again with
    // its text, a line break and its kind.
    static bool Pesquisar(QString& Codigo, QString& Descricao);

    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    QTableWidget* grdCest;
    QPlainTextEdit* mmoDescricao;
    QPushButton* btnOk;
    QPushButton* btnSair;

    QString CodigoEscolhido;
    QString DescricaoEscolhida;

    void btnPesquisarClick();
    void btnOkClick();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostraDescricao();

    bool mostrado_ = false;
};
