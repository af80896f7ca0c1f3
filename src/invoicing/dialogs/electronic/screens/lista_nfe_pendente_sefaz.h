#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/electronic/lista_nfe_pendente_sefaz_bo.h"

#include <QSet>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Notas Fiscais Pendentes": the branch's NF-e of the last 30 days that the
// authority has not authorised; the marked ones are asked of it.
class TFrmListaNfePendenteSefaz : public TDialogoTeclas {
    Q_OBJECT
public:
    explicit TFrmListaNfePendenteSefaz(QWidget* Dono = nullptr);
    ~TFrmListaNfePendenteSefaz() override;

    // Modal: shows the list when there is something to show (false).
    // Not modal: only whether there is.
    static bool ExibeNotasPendentes(bool Modal);

    // Whether the list has rows.
    bool CarregaNotas();
    // The marked numbers (the series aside).
    const QSet<QString>& Marcadas() const { return marcadas_; }

    QLabel* lblAtencao;
    QTableWidget* GridNotas;
    QCheckBox* Marcar;
    QPushButton* btConsulta;
    QPushButton* BtSair;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostraNotas();
    void alternaMarca();
    void marcaTodas(bool Marcar);
    void atualizaMarcar();
    void consulta();

    std::unique_ptr<TListaNfePendenteSefazBO> bo_;
    QList<TNotaPendenteSefaz> notas_;
    QSet<QString> marcadas_;
};
