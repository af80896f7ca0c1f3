#pragma once

#include "model/impostos/perfil/perfilimposto_tributacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class IImpostosTributacaoPerfil;
class IPortaPerfilImposto;
class IVisaoPerfilImposto;
class TColPerfilimposto_tributacao;
struct TEstadoPerfilImposto;

// A taxation of the profile being edited, kept in memory until the profile
// is saved: its model row (ID, keys, flags and tax fields) and its type text.
struct TLinhaTributacao {
    int Index = 0;
    QString TipoTributacao;
    TPerfilimposto_tributacao Dados;
};

// A row of the grid " Tipos de Tributações vinculadas ao Perfil de Imposto ".
struct TLinhaVinculada {
    QString TipoTributacao;
    QString CodClasFiscal;
    QString CodSegmento;
    QString DescricaoTributacao;
};

// The taxations of a profile on the tab "Tributações": the standard one
// ("Padrão") and, when the configuration allows, those of a fiscal
// classification, a market segment or both; their sub-modes with the
// tab's own buttons, the type, classification and segment that key a
// taxation, the linked-taxations grid, and the models built for saving.
// Nothing here reaches the database but the lookups and the products
// linked to the profile.
class TTributacoesPerfilImposto {
public:
    enum SubModo : int { Nenhum = 0, Incluir = 1, Alterar = 2, Excluir = 3, Consultar = 4 };
    enum Tipo : int { Padrao = 0, Classificacao = 1, Segmento = 2, Ambos = 3 };

    TTributacoesPerfilImposto(IVisaoPerfilImposto& Visao, TEstadoPerfilImposto& Estado,
                              IImpostosTributacaoPerfil& Impostos, IPortaPerfilImposto& Porta);
    ~TTributacoesPerfilImposto();

    // The type texts of the combo, by type.
    static QString TextoTipo(int Tipo);

    // The classification and segment lookups (at creation, and again when
    // a register was opened from the tab).
    void CarregarClassificacoes();
    void CarregarSegmentos();

    int SubModoAtual() const { return subModo_; }
    int TipoAtual() const { return tipo_; }
    bool Carregada() const { return carregada_; }
    const QList<TLinhaTributacao>& Linhas() const { return linhas_; }
    const QList<TLinhaVinculada>& Vinculadas() const { return vinculadas_; }
    // The ID (in the set) of the taxation shown or being written; 0 none.
    int IdAtual() const;

    // --- Used by the profile ---------------------------------------------
    void PControlaModoTributacao(int SubModo);
    void PHabilitaTributacao(bool HabilitaDefinicao, bool HabilitaImpostos);
    void PPreencheTiposTributacao();
    void PLimpaTributacao();
    // The loaded profile's taxations into the sets.
    void PMostraTributacoes(const TColPerfilimposto_tributacao* Tributacoes);
    // Shows the taxation of those keys (both blank: the standard one).
    bool PMostraTributacao(const QString& CodClasFiscal, const QString& CodSegmento);
    // Checks the tab and takes it into the sets.
    bool FPreencheTributacao();
    // The sets as models for saving.
    std::unique_ptr<TColPerfilimposto_tributacao> PPreencheTributacoes();
    // Every set emptied (the screen cleared).
    void LimparConjuntos();

    // --- The tab's handlers ------------------------------------------------
    void btnIncluirImpostoClick() { PControlaModoTributacao(Incluir); }
    void btnAlterarImpostoClick() { PControlaModoTributacao(Alterar); }
    void btnExcluirImpostoClick() { PControlaModoTributacao(Excluir); }
    void btnConsultarImpostoClick() { PControlaModoTributacao(Consultar); }
    void btnCancelarImpostoClick() { PControlaModoTributacao(Nenhum); }
    void btnConfirmarImpostoClick() { FConfirmaTributacao(); }
    void btnCarregaImpostosClick() { FCarregaImpostos(); }
    // The type chosen, or the combo left (with Enter).
    void cmbTipoTributacaoChange() { PDefineTipoTributacao(false); }
    void cmbTipoTributacaoExit() { PDefineTipoTributacao(true); }
    // Typing in the code edits keys their combos; a choice in a combo
    // writes its key back into the edit.
    void edtCodClasFiscalChange();
    void cmbNCMClick();
    void edtCodSegmentoChange();
    void cmbSegmentoClick();
    // Leaving the edits with Enter checks them.
    bool edtCodClasFiscalExit();
    bool edtCodSegmentoExit();
    // A press on a combo reloads its lookup when a register was opened.
    void cmbNCMMouseDown();
    void cmbSegmentoMouseDown();
    void btnCadClasFiscalClick();
    void btnCadSegmentoClick();
    void dbgTiposTributacoesVinculadasDblClick(int Linha);
    // A title click sorts the linked grid by that column: ascending first,
    // then descending, and so on.
    void dbgTiposTributacoesVinculadasTitleClick(int Coluna);
    // Leaving the linked grid with Tab.
    void dbgTiposTributacoesVinculadasExit();

    bool FConfirmaTributacao();
    bool FCarregaImpostos();
    bool FExcluiTributacao();
    bool FTributacaoExiste(const QString& CodClasFiscal, const QString& CodSegmento) const;
    bool FValidaClassificacao();
    bool FValidaSegmento();

private:
    struct TClassificacao {
        QString CodClasFis, CodNBM, CodNCM;
        double AliqIPI = 0;
    };
    struct TSegmento {
        QString CodSegmento, Descricao;
    };

    void PDefineTipoTributacao(bool SaidaComEnter);
    bool FValidaTipoTributacao();
    bool FIncluiTributacao();
    bool FAlteraTributacao();
    void PGravaTributacaoGeral();
    void mostrarVinculadas();
    void aplicarHabilitacao();
    void lerConfiguracao();
    QString classificacao() const;
    QString segmento() const;
    QString ncmDe(const QString& CodClasFiscal) const;
    double aliqIPIDe(const QString& CodClasFiscal) const;
    QString descricaoSegmento(const QString& CodSegmento) const;
    bool temPadrao() const;
    int localizar(const QString& CodClasFiscal, const QString& CodSegmento) const;
    QString assuntoExclusao() const;
    bool classificacaoNosProdutos(const QString& CodClasFiscal);
    void focar(const QString& Controle);

    IVisaoPerfilImposto& visao_;
    TEstadoPerfilImposto& estado_;
    IImpostosTributacaoPerfil& impostos_;
    IPortaPerfilImposto& porta_;
    QList<TLinhaTributacao> linhas_;
    QList<TLinhaVinculada> vinculadas_;
    QList<TClassificacao> classificacoes_;
    QList<TSegmento> segmentos_;
    int subModo_ = Nenhum;
    int tipo_ = Padrao;
    // The row of the set shown (-1 none), and whether one is.
    int atual_ = -1;
    bool carregada_ = false;
    bool habilitaDefinicao_ = false;
    bool habilitaImpostos_ = false;
    bool recarregarClassificacoes_ = false;
    bool recarregarSegmentos_ = false;
    int colunaOrdem_ = -1;
    bool ordemDescendente_ = false;
};
