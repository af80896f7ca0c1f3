#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/natreceita_dao.h"

#include <QList>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Pesquisa de Natureza da Receita ": the revenue natures found by ID, code
// and part of the description, one picked with Enter or a double click.
// Modal; the register and the product register take the chosen row.
class TFPesqNatReceita : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqNatReceita(QWidget* Pai = nullptr);

    // The search shown modally over Dono: the row chosen, none when it was
    // cancelled.
    static std::optional<TNatReceita> Escolher(QWidget* Dono);

    QLineEdit* EdtCodigo;
    QLineEdit* EdtNatureza;
    QPlainTextEdit* Descricao;
    QTableWidget* Lista;
    QPushButton* BtLimpar;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // The result set: the rows found and the current one (none when no
    // result is open).
    const QList<TNatReceita>& CdsPNatreceita() const { return linhas_; }
    std::optional<TNatReceita> Atual() const;

    void BtOkClick();
    void BtLimparClick();

    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool resultadoAberto() const { return aberto_; }
    void escolhe();

    QList<TNatReceita> linhas_;
    bool aberto_ = false;
    bool mostrado_ = false;
};
