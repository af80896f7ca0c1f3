#pragma once

#include "shell/pesquisa/screens/filtro_descricao.h"

#include <QPointer>
#include <QString>

class QPushButton;
class TGradePesquisa;

// What the manufacturer search hands back: the manufacturer of the current
// row when the dialog closed with a result open; both empty otherwise.
QString& CodFabricFiltro();
QString& DescFabricFiltro();

// The manufacturer search ("Localiza Fabricante"): manufacturers by the
// beginning of their description. Modal; frees itself when closed.
class TFFiltroFabr : public TFFiltroDescricao {
    Q_OBJECT
public:
    explicit TFFiltroFabr(QWidget* Pai = nullptr);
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
