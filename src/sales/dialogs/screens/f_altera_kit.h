#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/motor_altera_kit.h"

#include <QList>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

// "Componentes do Kit": the components of a kit line (code, description,
// quantity, unit price), edited when the caller allows. Origem: 2 for the
// invoice entry form, 0 for the counter order.
class TFAlteraKit : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFAlteraKit(QWidget* Pai = nullptr);
    ~TFAlteraKit() override;

    int Origem = 0;

    // Shows the components; with OK the new list from the grid, otherwise
    // the list passed in.
    QList<TComponenteAlteraKit> Executar(const QString& CodKit, const QList<TComponenteAlteraKit>& Componentes,
                                         bool Editavel);
    // Whether the last Executar ended with OK.
    bool Confirmado() const { return confirmado_; }

    // The dialog as its callers open it: the edited list after OK, nothing
    // otherwise.
    static std::optional<QList<TComponenteAlteraKit>> Abrir(const QString& CodKit,
                                                            const QList<TComponenteAlteraKit>& Componentes,
                                                            bool Editavel, int Origem);

    // Registers the dialog for the invoice entry form (Origem 2).
    static void RegistrarDigEmNf();

    TMotorAlteraKit& Motor() { return *motor_; }

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void mostrar();
    // A cell's editor has the focus.
    bool emEdicao() const;
    // Takes what an open editor of the grid holds into the engine.
    void confirmarEdicao();
    void ok();

    std::unique_ptr<TMotorAlteraKit> motor_;
    QTableWidget* grade_ = nullptr;
    QLabel* dicaDelete_ = nullptr;
    QLabel* dicaInsert_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool mostrando_ = false;
    bool confirmado_ = false;
};
