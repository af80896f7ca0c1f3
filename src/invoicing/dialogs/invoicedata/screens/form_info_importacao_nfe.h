#pragma once

#include "core/screens/dialogo_teclas.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <QList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TNumEdit;
class TSQLConnection;

// "Declaração de Importação de NF-e": the import declaration of the order
// being invoiced (number, dates, place, state, route, AFRMM and SISCOMEX)
// and each item's import amounts and manufacturer; OK writes them into the
// order's complement rows.
class TFormInfoImportacaoNFE : public TDialogoTeclas {
    Q_OBJECT
public:
    TFormInfoImportacaoNFE(QWidget* Dono, TSQLConnection* Conexao);

    // Shows Dados modally: after OK saved and returned (changed); after
    // cancelling returned unchanged.
    std::shared_ptr<TInfoImportacaoNFE> FExecutar(std::shared_ptr<TInfoImportacaoNFE> Dados);

    // The header amount spread over the items in proportion to their totals;
    // unforced it keeps shares already given.
    void PRateiaAFRMM(bool Forcar) { rateia(Forcar, false); }
    void PRateiaSISCOMEX(bool Forcar) { rateia(Forcar, true); }

    QLineEdit* DocumentoImportacao;
    QLineEdit* DataRegistro;
    QLineEdit* DataDesembaraco;
    QComboBox* cbViaTransp;
    QLineEdit* LocalDesembaraco;
    QComboBox* UF;
    TNumEdit* VlAFRMM;
    TNumEdit* edtVlSiscomex;
    QLineEdit* CodProduto;
    QLineEdit* MostraProduto;
    QLineEdit* CodFabricante;
    QLineEdit* MostraFabricante;
    TNumEdit* BaseImposto;
    TNumEdit* Imposto;
    TNumEdit* Despesas;
    TNumEdit* ImpostoOpFinanceira;
    TNumEdit* BasePisCoFins;
    TNumEdit* edtAFRMMItem;
    TNumEdit* edtSiscomexItem;
    QPushButton* btConfirma;
    QPushButton* BtCancelarItem;
    QTableWidget* GridItens;
    QLabel* LabelAviso;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void carrega(const TInfoImportacaoNFE& Dados);
    void mostraLinha(int Linha);
    void habilitaItem(bool Habilita);
    void editaItem();
    void cancelaItem();
    void confirmaItem();
    void carregaCamposItem(int Linha);
    bool testesItem(bool Enter);
    bool testaFabricante(bool Enter);
    bool testesDocumento();
    bool testaNumero(const QString& Vazio);
    bool testaValorCabecalho(bool Siscomex);
    void rateia(bool Forcar, bool Siscomex);
    void mudaVia();
    void ok();
    void grava(TInfoImportacaoNFE& Dados);
    bool falha(const QString& Mensagem, QWidget* Campo);

    TSQLConnection* conexao_;
    QList<TProdutoAdicao> linhas_;
    int editando_ = -1;
};
