#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QTableWidget;
class TCustomConnection;

// The group search ("Localiza Grupo"): every product group by description;
// Enter or a double click chooses the current one, Esc leaves without a
// choice.
class TFFiltroGr : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFFiltroGr(TCustomConnection* Conexao, QWidget* Pai = nullptr);
    ~TFFiltroGr() override;

    // Runs the search modally; the chosen group's code and description,
    // both empty when none was chosen.
    static void Localiza(TCustomConnection* Conexao, QString& Codigo, QString& Descricao);

    QTableWidget* GridGrupos;

    // The current row becomes the choice and the dialog closes.
    void Escolhe();
    QString Codigo() const { return codigo_; }
    QString Descricao() const { return descricao_; }

protected:
    bool TeclaEnter(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString codigo_;
    QString descricao_;
};
