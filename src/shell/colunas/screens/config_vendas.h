#pragma once

#include "core/screens/frm_basico.h"
#include "core/negocio/colunas_tela_dao.h"

#include <QList>
#include <QString>

class QListWidget;
class QPushButton;
class TCustomConnection;

// "Configuração de Consultas e Relatórios": the columns a screen's consult
// or report shows, from the screen's column catalogue. The user moves
// columns between the available and the chosen ones and puts the chosen
// ones in order; Ok writes the choice and the order.
class TFConfigVendas : public TFrmBasico {
    Q_OBJECT
public:
    TFConfigVendas(TCustomConnection* Conexao, const QString& NomeForm, QWidget* Pai = nullptr);
    ~TFConfigVendas() override;

    // Shows the configuration of the screen modally; true when Ok saved it.
    // A screen without columns in the catalogue is told so, with a pointer
    // to support, and nothing is shown.
    static bool Configurar(TCustomConnection* Conexao, const QString& NomeForm, QWidget* Pai = nullptr);

    // Loads the screen's columns; false when it has none.
    bool Carregar();

    QListWidget* lbDisponiveis;
    QListWidget* lbSelecionados;
    QPushButton* BtIncluir;
    QPushButton* BtIncluirTodos;
    QPushButton* BtRetirar;
    QPushButton* BtRetirarTodos;
    QPushButton* BtSobe;
    QPushButton* BtDesce;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    void BtIncluirClick();
    void BtIncluirTodosClick();
    void BtRetirarClick();
    void BtRetirarTodosClick();
    // Moves the current chosen column one place up (Sobe) or down.
    void Move(bool Sobe);
    void BtOkClick();

private:
    void passa(QListWidget* De, QListWidget* Para, bool Todos);
    QList<TColunaTela> colunas(QListWidget* Lista) const;

    TCustomConnection* conexao_;
    QString nomeForm_;
    QList<TColunaTela> colunas_;
};
