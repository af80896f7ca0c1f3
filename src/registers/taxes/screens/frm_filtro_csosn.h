#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TSQLConnection;

// "Localiza CSOSN": finds a Simples Nacional code by a fragment of its code or of
// its description. After it closes, Codigo and Descricao hold the chosen row,
// both empty when nothing was chosen ("&Sair", Esc).
class TFrmFiltroCSOSN : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmFiltroCSOSN(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFrmFiltroCSOSN() override;

    // Shows the search modally; true when a code was chosen.
    static bool Localizar(TSQLConnection* Conexao, QWidget* Pai, QString& Codigo, QString& Descricao);

    const QString& Codigo() const { return codigo_; }
    const QString& Descricao() const { return descricao_; }

    QLineEdit* edtPesquisa = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnSair = nullptr;
    QTableWidget* grdCsosn = nullptr;

    void btnPesquisarClick();
    void btnLimparClick();
    // The current row becomes the choice and the dialog closes (nothing
    // while no search is open).
    void Escolher();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TSQLConnection* conexao_;
    QString codigo_;
    QString descricao_;
    bool aberta_ = false;
};
