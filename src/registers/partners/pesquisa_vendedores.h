#pragma once

#include "core/interface/relatorios/lista_texto.h"
#include "registers/partners/consultas_enderecos_vendedor.h"
#include "registers/partners/consultas_pesquisa_vendedores.h"
#include "registers/partners/topicos_cad_vende.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class IVisaoCadVende;
class TCustomConnection;
struct TEstadoCadVende;

// The seller register's search panel (the name, type and territory
// filters, the grid, a seller chosen or deleted from it, the way back to the
// data panel), its printed list of sellers by route, and the labels button.
class TPesquisaVendedores : public IPesquisaVendedores {
public:
    TPesquisaVendedores(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                        IMotorCadVende& Motor, ITiposVendedor& Tipos);

    // The screen's name under which the list's print set-up is kept.
    static constexpr const char* kNomeForm = "FCdVende";

    void BtPesqClick() override;
    bool PainelVisivel() const override;
    void BtVoltarClick() override;
    void BtListaClick() override;

    void btnPesquisarClick();
    // A double click or Enter in the grid: the highlighted seller shown.
    void GridVendedorDblClick();
    // Enter (13) or Delete (46) in the grid.
    void GridVendedorKeyDown(int Tecla);
    void GridVendedorDelete();

    // --- territory filter
    void CodPracaPesqChange();
    void MostraPracaPesqClick();
    void MostraPracaPesqEnter();
    void CodPracaPesqExit();
    bool FValidaPracaPesq();

    // The list of the sellers of that route ("" every seller), the
    // deactivated ones only with Desativados.
    TListaTexto Lista(const QString& CodRota, bool Desativados);
    void PGeraImpressao(ISaidaListaTexto& Saida, const QString& CodRota, bool Desativados);

    void BtEtiquetaClick();

    // The rows of the last search, as the grid shows them.
    const QList<QVariantHash>& Resultado() const { return resultado_; }

private:
    void mostraGrade();
    // The highlighted seller made the current one (false: none).
    bool localizaDaGrade();
    void mostraEscondidos(bool Sim);

    IVisaoCadVende& visao_;
    TEstadoCadVende& estado_;
    IMotorCadVende& motor_;
    ITiposVendedor& tipos_;
    TConsultasPesquisaVendedores consultas_;
    TConsultasEnderecosVendedor enderecos_;
    QList<QVariantHash> resultado_;
    QList<TCodigoNomeVendedor> pracas_;
};
