#pragma once

#include "core/funcoes/registro.h"
#include "refdata/localidades/cidades.h"
#include "refdata/cadastros/cadastro_cidades_bo.h"
#include "core/screens/cadastro_lista.h"

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QStandardItemModel;
class IMotorImpressaoTexto;
class TNumEdit;

// "Cadastro de Cidades": the program's own list of cities (CIDADES), which
// customers, suppliers, branches, sellers and carriers point to by the
// five-digit code. Each city carries its state, the IBGE municipality code
// fiscal documents need (not asked for a city abroad, state "EX"), the SIAFI
// code one city-hall layout needs (editable only when the logged branch
// issues service invoices to that city hall) and the IRRF rates on services
// and products. A new city takes the code after the highest; a city is
// never registered twice under the same name and state; renaming a city
// renames it in the postal-code register of its state; a city the
// postal-code register or any register names is never deleted. With the
// integration on, every change is journalled in MVINTEG.
class TCadCid : public cadastroLista::TCadastroLista<TColCidades, TCidades> {
    Q_OBJECT
public:
    explicit TCadCid(QWidget* Pai = nullptr);
    ~TCadCid() override;

    void HabilitaOpcao() override;
    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void SelecionaPesquisa() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;
    void ExcluirAtual() override;

    bool ValidaNome();
    bool ValidaEstado();
    bool ValidaCodMunicipio();
    bool ValidaAliquota(TNumEdit* Campo);
    // The deletion of the city shown: refused while the postal-code register
    // or another register names it, else after the user's yes.
    void PExclui();
    // Alteration and deletion as the user's level allows, for a record on
    // display.
    void PTestaPermissao();
    // The record on display after a consult or a search.
    void Voltacons();
    // The code field gets the code the next inclusion takes.
    void ProximoCod();
    // The municipality search, filled with the city and state on screen; its
    // answer (empty when cancelled) goes into Cod. Mun.
    void BtBuscaClick();
    void BtVideoClick();
    // The municipality import's panel: opened by "Imp. Município", closed by
    // its Cancelar (path, progress and status cleared).
    void BtImpMunicipioClick();
    void BtProcurarClick();
    void BtImportarClick();
    void BtCancelaImportacaoClick();
    // Moves the search grid to the first name at or after the text.
    void Localiza(const QString& Texto);

    // The list report ("Lista"): the destination dialog, the engine with the
    // report's header and its configuration, around PImprimeLista. The text
    // printing layer registers it at start-up; without one nothing prints.
    struct ImpressorLista : FuncaoRegistrada<void(TCadCid& Form)> {};
    // The rows of the list: code, name and state of every city, by name when
    // the user asked for alphabetical order, else by code.
    void PImprimeLista(IMotorImpressaoTexto& Motor);
    bool OrdemAlfabetica() const { return ordemAlfabetica_; }

    bool VeioDaConsulta() const { return veioDaConsulta_; }
    bool UsaSiafi() const { return usaSiafi_; }
    QString TextoPesquisaIncremental() const { return pesquisaIncremental_; }

protected:
    std::unique_ptr<TColCidades> LeLinhas() const override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    // Back on the register with no operation under way: the idle state again.
    bool event(QEvent* Evento) override;

private:
    void ligaCampos(bool Liga);
    // Disables the operation buttons and shows the operation's status.
    void iniciaOperacao(const QString& Status);
    // Alteration, deletion and consult without a record on display: the
    // user types the code.
    void pedeCodigo();
    bool recusa(QWidget* Campo, const QString& Texto, bool Limpar);
    TCadastroCidadesBO bo() const;
    void depoisDaExclusao();
    void mostraPesquisa(bool Mostrar);

    QLineEdit* CodCidade;
    QLineEdit* Cidade;
    QLineEdit* Estado;
    QLineEdit* CodMun;
    QLineEdit* CodSiafi;
    QLabel* LbSiafi;
    TNumEdit* AliqIRRF;
    TNumEdit* AliqIRRFProd;
    QPushButton* BtBusca;
    QPushButton* BtImpMunicipio;
    QPushButton* BtVideo;
    QWidget* PnImportacao;
    QLineEdit* EdCaminho;
    QPushButton* BtProcurar;
    QPushButton* BtImportar;
    QPushButton* BtCancelaImportacao;
    QProgressBar* PbImportacao;
    QWidget* PnPesquisa;
    QLineEdit* EdPesquisa;
    QPushButton* BtLocalizar;
    bool veioDaConsulta_ = false;
    bool usaSiafi_ = false;
    bool ordemAlfabetica_ = false;
    QString pesquisaIncremental_;
    // After a save or a deletion from the consult display, the screen goes
    // back to it instead of starting the operation again.
    bool voltarParaConsulta_ = false;
};
