/*
 * Two recording doubles let a test drive the product register's engine without a real window or
 * the other topics. Actions are appended as text, in call order, to `pedidos` for the window and
 * to `chamadas` for the routines, while questions are mostly answered from public fields that the
 * test sets beforehand. The two lists are separate, so they show no order between a window request
 * and a routine call. Hooks run inside the clearing and display calls, which lets a test change
 * the fake screen at that very moment. Neither class empties its list, so a test that looks at a
 * single step clears it first.
 */
#pragma once

#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/rotinas_modos_cad_prod.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The product register's window for engine tests: the dialogs answer what
// the test set, and what the engine asked is recorded in order.
class PortaCadProdFalsa : public IPortaCadProd {
public:
    void PosicionarJanela() override { anota(u"PosicionarJanela"_s); }
    // The close writes this size to Quenvar.ini as Width 655 and Height 610, and the test of
    // closing compares those texts, so a new value here must be changed there too.
    int LarguraJanela() override { return 655; }
    int AlturaJanela() override { return 610; }
    void FecharJanela() override { anota(u"FecharJanela"_s); }
    // Keeps the last state instead of a record, so a test can see the wheel still installed after
    // a refused close and removed after an accepted one.
    void InstalarRodaComoSetas(bool Sim) override { rodaComoSetas = Sim; }
    bool JanelaAtiva() override { return true; }
    void ProcessarEventos() override {}
    void CursorEspera(bool) override {}
    void Bipe() override { anota(u"Bipe"_s); }
    void DefinirPausaDica(int Milissegundos) override { pausaDica = Milissegundos; }
    void MoverSegmentoST() override { anota(u"MoverSegmentoST"_s); }
    void LimparCampos() override
    {
        // Recorded before the hook runs, so whatever the hook itself records comes after this
        // entry.
        anota(u"LimparCampos"_s);
        if (aoLimpar)
            aoLimpar();
    }
    void FocarProximo() override { anota(u"FocarProximo"_s); }
    void FocarAnterior() override { anota(u"FocarAnterior"_s); }
    bool FocoEmGrade() override { return focoEmGrade; }
    bool FocoEmListaMarcavel() override { return false; }
    QString ListaAberta() override { return listaAberta; }
    void FecharLista(const QString& Controle) override
    {
        anota(u"FecharLista "_s + Controle);
        // From here on ListaAberta answers empty, as if the list had really closed; the name that
        // went into the record is the one the engine passed, not the one that was open.
        listaAberta.clear();
    }
    // The comma operator records the request and then yields the code. The initial empty code
    // stands for a dialog that gave no product.
    QString BuscarDadosProduto() override { return anota(u"BuscarDadosProduto"_s), codigoBusca; }
    QString PesquisarProduto() override { return anota(u"PesquisarProduto"_s), codigoPesquisa; }
    void ConfigurarPesquisa() override { anota(u"ConfigurarPesquisa"_s); }
    // The tag is part of the entry, so a request with tag 2 is recorded as "AbrirSelecaoProdutos
    // 2" and must be compared in full.
    void AbrirSelecaoProdutos(int Tag) override { anota(u"AbrirSelecaoProdutos "_s + QString::number(Tag)); }
    void FecharSelecaoProdutos() override { anota(u"FecharSelecaoProdutos"_s); }
    void AbrirConfiguracaoProduto() override { anota(u"AbrirConfiguracaoProduto"_s); }
    void AbrirMensagensTributarias() override { anota(u"AbrirMensagensTributarias"_s); }

    void anota(const QString& O) { pedidos << O; }

    QStringList pedidos;
    std::function<void()> aoLimpar;
    bool rodaComoSetas = false;
    int pausaDica = 0;
    bool focoEmGrade = false;
    QString listaAberta;
    QString codigoBusca;
    QString codigoPesquisa;
};

// The other topics' routines, recorded in order (the few the frame asks
// questions of answer what the test set). PMostraDados runs the test's
// loader, which stands for the display filling the controls.
class RotinasModosCadProdFalsas : public IRotinasModosCadProd {
public:
    void PCamposEnabled() override { anota(u"PCamposEnabled"_s); }
    void PCamposNaoEnabled() override { anota(u"PCamposNaoEnabled"_s); }
    void PCamposVisiveis() override { anota(u"PCamposVisiveis"_s); }
    void PCamposNaoVisiveis() override { anota(u"PCamposNaoVisiveis"_s); }
    void PHabilitaGradeServico() override { anota(u"PHabilitaGradeServico"_s); }
    void PVisibilidadeLocalizacao() override { anota(u"PVisibilidadeLocalizacao"_s); }
    void PLeiauteCriacao() override { anota(u"PLeiauteCriacao"_s); }
    void PLeiauteExibicaoInicio() override { anota(u"PLeiauteExibicaoInicio"_s); }
    void PLeiauteExibicaoFim() override { anota(u"PLeiauteExibicaoFim"_s); }
    bool FMostraDadosECommerce() override { return false; }
    void PHabilitaCamposAnvisa() override { anota(u"PHabilitaCamposAnvisa"_s); }
    void PMostraDados() override
    {
        anota(u"PMostraDados"_s);
        // Without a hook the display leaves the screen untouched. A test that needs the code field
        // filled, such as the one that cancels an alteration, sets a hook that copies
        // `CodigoPendente` into the control.
        if (aoMostrar)
            aoMostrar();
    }
    void PVisibilidadeAbasICMS() override { anota(u"PVisibilidadeAbasICMS"_s); }
    void PEnabledCamposPessoais() override { anota(u"PEnabledCamposPessoais"_s); }
    // The flag is not recorded: a test can tell that the deletion was asked for, but not with
    // which value.
    void PExclui(bool) override { anota(u"PExclui"_s); }
    void BtOkClick() override { anota(u"BtOkClick"_s); }
    QString PrecosAAlterar() override { return precos; }
    void PLimpaEstadoRegistro() override
    {
        anota(u"PLimpaEstadoRegistro"_s);
        // Dropping the list makes PossuiListaCsosn answer false again, as for a product that has
        // none.
        csosn.reset();
    }
    void PRecarregaMarcas() override { anota(u"PRecarregaMarcas"_s); }
    void PCarregaCoresComplementos() override { anota(u"PCarregaCoresComplementos"_s); }
    bool CodProdBaixaExit2() override { return anota(u"CodProdBaixaExit2"_s), true; }
    bool VerificaUnidades() override { return anota(u"VerificaUnidades"_s), true; }
    // Answers the same for whatever code is asked and leaves no entry, so `chamadas` cannot show
    // that the question was put.
    bool FPossuiMovimentacao(const QString&) override { return movimentado; }
    bool FProdutoEmFichaTecnica(const QString&) override { return fichaTecnica; }
    // The list is handed out by value, so it stays set after a cancel until the test changes it.
    QList<TUnidadePendenteCadProd> UnidadesPendentes() override { return pendentes; }
    void PCarregaOutrasUnidades() override { anota(u"PCarregaOutrasUnidades"_s); }
    void PReiniciaIndiceGrade() override { anota(u"PReiniciaIndiceGrade"_s); }
    void PLimpaEdicaoGrade() override { anota(u"PLimpaEdicaoGrade"_s); }
    void PLimpaConfirmacaoGrade() override { anota(u"PLimpaConfirmacaoGrade"_s); }
    bool PossuiTipoGrade() override { return false; }
    void PLiberaGradeGravacao() override { anota(u"PLiberaGradeGravacao"_s); }
    bool CalculaPrecoMarkup() override { return markup; }
    void PPreparaSTPorUF() override { anota(u"PPreparaSTPorUF"_s); }
    void PDesabilitaSTPorUF() override { anota(u"PDesabilitaSTPorUF"_s); }
    bool PossuiListaCsosn() override { return csosn != nullptr; }
    // Takes ownership of the list, which the test can then read through `csosn` until another one
    // replaces it or PLimpaEstadoRegistro drops it.
    void DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista) override { csosn = std::move(Lista); }
    void PCarregaTributosCopia(const QString& Codigo) override { anota(u"PCarregaTributosCopia "_s + Codigo); }
    void PCopiaAtividadeServico() override { anota(u"PCopiaAtividadeServico"_s); }
    bool PossuiPerfilImposto() override { return perfil; }
    void PLimpaIcmsFilial() override { anota(u"PLimpaIcmsFilial"_s); }
    void PLiberaObjetosFechamento() override { anota(u"PLiberaObjetosFechamento"_s); }

    void anota(const QString& Rotina) { chamadas << Rotina; }

    QStringList chamadas;
    std::function<void()> aoMostrar;
    QString precos;
    bool movimentado = false;
    bool fichaTecnica = false;
    bool markup = false;
    bool perfil = false;
    QList<TUnidadePendenteCadProd> pendentes;
    std::unique_ptr<TColCSOSNPorProduto> csosn;
};
