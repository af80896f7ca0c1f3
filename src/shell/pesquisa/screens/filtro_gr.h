#pragma once

#include "shell/pesquisa/screens/filtro_descricao.h"

#include <QPointer>
#include <QString>

class QPushButton;
class TCustomConnection;
class TGradePesquisa;

// The group search ("Localiza Grupo"): product groups by the beginning of
// their description. Modal; frees itself when closed.
class TFFiltroGr : public TFFiltroDescricao {
    Q_OBJECT
public:
    // The chosen group goes to Resposta. Without a connection, the main window's.
    explicit TFFiltroGr(TRespostaFiltro& Resposta, TCustomConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TFFiltroGr() override;

    static QPointer<TFFiltroGr>& Instancia();
    // Runs the search modally; the chosen group's code and description,
    // both empty when none was chosen.
    static void Localiza(TCustomConnection* Conexao, QString& Codigo, QString& Descricao);

    void Consulta();
    void NovaConsulta();

    TGradePesquisa* GridGrupos;
    QPushButton* BtConsulta;
    QPushButton* BtNovaConsulta;
    QPushButton* BtSair;

protected:
    void closeEvent(QCloseEvent* Evento) override;
    void EnterNaPesquisa() override;

private:
    TCustomConnection* conexao_;
};
