#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/col_grupo.h"

class QListWidget;
class QPushButton;
class TSQLConnection;

// "Seleção de Grupos/Subgrupos": the user ticks product groups and, inside
// each, optionally some subgroups. Works on a copy of the caller's list.
class TSelGrupo : public TFrmBasico {
    Q_OBJECT
public:
    explicit TSelGrupo(QWidget* Pai = nullptr);

    // Grupos becomes the choice made when the dialog ends with OK, and also
    // when Obrigatorio and no group is checked at the end; otherwise it
    // stays as it was. An empty list is first filled with every group.
    static void Executar(TSQLConnection* Conexao, TColGrupo& Grupos, bool Obrigatorio);

    // Registers Executar for the callers above this room.
    static void Registrar();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void preencherGrupos();
    void mostrarSubGrupos();
    TGrupo* grupoAtual() const;
    void marcarTodosGrupos(bool Limpar);
    void ok();

    TColGrupo grupos_;
    bool obrigatorio_ = false;
    bool preenchendo_ = false;
    QListWidget* ckGrupo_ = nullptr;
    QListWidget* ckSubGrupo_ = nullptr;
    QPushButton* marcarSubGrupos_ = nullptr;
};
