#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>

class QPushButton;
class TClientDataSet;
class TGradePesquisa;

// "Seleção de Grupos de Produto": every product group with a mark the user
// toggles (double click or Space); the chosen codes are kept in the order
// they were chosen.
class TFDlgListaGruProd : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDlgListaGruProd(QWidget* Pai = nullptr);

    // Toggles the current group: appended to the chosen codes when absent,
    // removed when present.
    void AlternaGrupo();
    bool Escolhido(const QString& CodGrupo) const;

    QStringList Escolhidos;

    TClientDataSet* Grupos() const { return cds_; }
    TGradePesquisa* DbGridGrupos;
    QPushButton* BtOk;
    QPushButton* BtCancela;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString codigoAtual() const;
    TClientDataSet* cds_;
};

// Asks for a set of product groups. Lista preselects codes separated by
// "/" (001/005/012); on OK Resultado is the chosen codes joined by "/",
// otherwise Lista unchanged. A preselected code that is no longer a group
// stays in the answer.
void SelecionaGruposProduto(const QString& Lista, QString& Resultado);
