#pragma once

#include "shell/pesquisa/screens/filtro_descricao.h"

#include <QPointer>
#include <QString>

class QPushButton;
class TGradePesquisa;

// The manufacturer search ("Localiza Fabricante"): manufacturers by the
// beginning of their description. Modal; frees itself when closed.
class TFFiltroFabr : public TFFiltroDescricao {
    Q_OBJECT
public:
    // The chosen manufacturer goes to Resposta.
    explicit TFFiltroFabr(TRespostaFiltro& Resposta, QWidget* Pai = nullptr);
    ~TFFiltroFabr() override;

    static QPointer<TFFiltroFabr>& Instancia();
    // Runs the search modally, the dialog created once and centred; the
    // chosen manufacturer's code and name, both empty when none was chosen.
    static void Localiza(QString& Codigo, QString& Descricao);

    void Pesquisar();
    void Limpar();

    TGradePesquisa* GridFabricantes;
    QPushButton* BtPesquisar;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

protected:
    void closeEvent(QCloseEvent* Evento) override;
    void EnterNaPesquisa() override;
};
