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
