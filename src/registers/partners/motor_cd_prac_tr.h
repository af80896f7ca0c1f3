#pragma once

#include "core/interface/relatorios/lista_texto.h"
#include "registers/partners/consultas_pracas.h"

#include <QList>
#include <QString>
#include <QStringList>

class IVisaoCdPracTr;
class TCustomConnection;

// The territory register's state: the mode, how the territory on screen
// was reached, the search text, the last key, the territories in code
// order with the current one, and the cities of the territory being worked
// on, kept in memory until OK.
struct TEstadoCdPracTr {
    QString Opcao;
    bool RegistroNaTela = false;
    QString TextoPesquisa;
    int UltimaTecla = 0;
    // The description shown when the territory was loaded.
    QString DescricaoLida;
    // The city chosen in the city grid for removal.
    QString CidadeEscolhida;
    // The index of the state chosen in cbEstados (-1 none).
    int EstadoEscolhido = -1;
    QList<TPracaListada> Pracas;
    int Atual = -1;
    QList<TCidadePraca> Cidades;
    // The cities of the chosen state, as MostraCidade lists them.
    QList<TCidadePraca> CidadesDoEstado;

    const TPracaListada* PracaAtual() const
    {
        return Atual >= 0 && Atual < Pracas.size() ? &Pracas[Atual] : nullptr;
    }
};

// The sales territory register "Cadastro de Praça de Trabalho" without its
// window: the modes, the code and description checks, the cities panel, the
// save of a territory with its cities in one transaction, the deletion
// refused while a seller works in the territory, the search grid, the
// listing and the keys.
class TMotorCdPracTr {
public:
    static constexpr const char* kTitulo = "Cadastro de Praça de Trabalho";
    static constexpr const char* kNomeForm = "FCdPracTr";

    TMotorCdPracTr(IVisaoCdPracTr& Visao, TCustomConnection* Conexao);

    TEstadoCdPracTr& Estado() { return estado_; }
    TConsultasPracas& Consultas() { return consultas_; }
    // The 27 states of cbEstados, in the list's order.
    static const QStringList& Estados();

    // --- Life of the window
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- Control sets and states
    void HabilitaOpcao();
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa();
    void PMostraDados();
    void Voltacons();
    void PTestaPermissao();
    void ProximoCod();
    // The territories again, the current one kept when it is still there.
    void AbrePracas();

    // --- Buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();
    void BtProximoClick();
    void BtAnteriorClick();
    void BtVoltarClick();

    // --- Code and description
    bool CodPracaExit2();
    void CodPracaExit();
    bool DescricaoExit2();
    void DescricaoExit();

    // --- The cities panel
    void BtCidadesClick();
    void BtVoltarCidClick();
    void cbEstadosEnter();
    void cbEstadosExit();
    // The code typed selects its city in the lookup; a city chosen in the
    // lookup writes its code.
    void CodCidadeChange();
    void MostraCidadeClick(int Indice);
    void MostraCidadeEnter();
    // Leaving the city code or the lookup with Enter.
    void CodCidadeExit();
    void BtIncCidadeClick();
    void GridCidadesClick(int Linha);
    void BtExcCidadeClick();

    // --- Deletion
    // The territory in the code field deleted after the in-use test and the
    // user's yes; DoOk: asked from OK (else from Exclusão with the territory
    // shown).
    void PExclui(bool DoOk);

    // --- Search grid
    void GridPracTraKeyPress(const QString& Texto);
    void GridPracTraEnter();

    // --- Listing
    TListaTexto Lista();
    void PGeraImpressao(ISaidaListaTexto& Saida);

    // The keys the form hands over before the focused control: true when
    // the key was dealt with here.
    struct TContextoTecla {
        bool PainelCidades = false;
        bool GradeVisivel = false;
        bool FocoNaLookup = false;
    };
    bool FormKeyDown(int Tecla, const TContextoTecla& Contexto);
    void FormKeyUp() { estado_.UltimaTecla = 0; }

private:
    QString nivel() const;
    bool localiza(const QString& CodPraca);
    void mostraCidades();
    void limpaPainelCidades();
    void semPracas();
    bool gravar(const QString& Op, QString& Cod);

    IVisaoCdPracTr& visao_;
    TCustomConnection* conexao_;
    TEstadoCdPracTr estado_;
    TConsultasPracas consultas_;
};
