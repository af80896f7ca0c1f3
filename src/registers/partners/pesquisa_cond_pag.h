#pragma once

#include "core/interface/relatorios/lista_texto.h"
#include "registers/partners/topicos_cad_cd_pra.h"

#include <QChar>
#include <QString>
#include <QStringList>

class IVisaoCadCdPra;
class TSQLConnection;
struct TEstadoCadCdPra;

// The payment terms register's search grid with type-ahead over the
// descriptions, the consultation of a chosen term with Next and Previous,
// the rights while a term is shown, the keyboard, the printed list of the
// terms and the training video.
class TPesquisaCondPag : public IPesquisaCondPag {
public:
    // The form name the list's print set-up and the training video go by.
    static constexpr const char* kNomeForm = "CadCdPra";
    static constexpr const char* kVideo = "CADCDPAG";

    TPesquisaCondPag(IMotorCadCdPra& Motor, IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado,
                     IIntegracaoCondPag& Integracao, TSQLConnection* Conexao = nullptr);

    // The grid's column titles and the CONDPAG column of each, in order.
    static const QStringList& Titulos();
    static const QStringList& Colunas();

    // --- IPesquisaCondPag
    void Voltacons() override;
    void PMostraCampos() override;
    void PMostraBotoes() override;
    void PTestaPermissao() override;
    bool GradeVisivel() const override;
    void BtPesqClick() override;
    void BtVoltarClick() override;

    void BtProximoClick();
    void BtAnteriorClick();

    // The grid's keys: true when the key was dealt with here (Enter,
    // Delete); Esc, Up and Down only forget the typed text.
    bool GridPrazosKeyDown(int Tecla);
    // A character typed in the grid: the type-ahead.
    void GridPrazosKeyPress(QChar Caractere);
    void GridPrazosDblClick();

    // The screen's keys before the focused control: true when the key was
    // dealt with here (Esc and the F keys of the buttons). Enter and Up are
    // the shared keyboard's, which keeps Up for the grid and an open list.
    bool FormKeyDown(int Tecla);
    void FormKeyUp();

    // The list of the terms in the order they stand.
    TListaTexto Lista();
    void BtListaClick();
    void PGeraImpressao(ISaidaListaTexto& Saida);
    void btnVideoTreiClick();

private:
    void mostraGrade();
    void posicionaPesquisa();

    IMotorCadCdPra& motor_;
    IVisaoCadCdPra& visao_;
    TEstadoCadCdPra& estado_;
    IIntegracaoCondPag& integracao_;
    TSQLConnection* conexao_;
};
