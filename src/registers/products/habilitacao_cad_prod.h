#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QString>

class TLeiauteCadProd;
class TParametrosBO;

// What the enabling of the product register's fields asks of its other
// topics.
class IRotinasHabilitacaoCadProd {
public:
    virtual ~IRotinasHabilitacaoCadProd() = default;
    // The product on screen is used in a technical sheet; a database
    // failure is raised with its message (identification fields).
    virtual bool FProdutoEmFichaTecnica() = 0;
    // The product on screen has stock movements (identification fields).
    virtual bool FPossuiMovimentacao() = 0;
    // The logged user may change that price (5: the cost) (identification
    // fields).
    virtual bool FPermiteAlterarPreco(int Preco) = 0;
    // The logged user's access level on this window, "0" to "3" (frame).
    virtual QString FNivelAcesso() = 0;
    // A grade kind is ticked (grades).
    virtual bool FTemGradeSelecionada() = 0;
    // The product's list of tax profiles is open and holds no profile (tax
    // profiles).
    virtual bool FPerfisImpostoAbertosSemLinha() = 0;
    // The ANP product list is opened when it is closed (complements).
    virtual void PAbreListaProdutoANP() = 0;
    // The service-type list of MostraTipoSevico opened (true) or closed.
    virtual void PAbreListaTipoServico(bool Abre) = 0;
};

// Which fields of the product register accept input: PCamposNaoEnabled
// locks the form for idle, consultation and display, PCamposEnabled opens
// it for an inclusion or alteration, control by control, by the mode, the
// parameters, the user's rights and the product's own state. Neither keeps
// state: running one again gives the same controls.
class THabilitacaoCadProd {
public:
    THabilitacaoCadProd(TContextoCadProd& Contexto, TLeiauteCadProd& Leiaute, IRotinasHabilitacaoCadProd& Rotinas);

    void PCamposNaoEnabled();
    // In mode "A" on a product used in a technical sheet, tells so and keeps
    // its type, lot and serial closed. A failure of that test reaches the
    // caller, the controls after it keeping their state.
    void PCamposEnabled();

    void PHabilitaTipoServico(bool Habilita);
    void PHabilitaCamposANP();
    // The ANVISA registration open only while the list type in use is not
    // "Não utiliza", its label, exemption box and reason group following
    // it; the reason open only while "Isento" is ticked.
    void PHabilitaCamposAnvisa();
    // PARATLM.CONTESTOQUELOCAL is 1.
    bool FUsaEstoqueLocal();
    // The logged branch's tax regime is "S".
    bool FEmpresaSimplesNacional();

private:
    TParametrosBO& parametros() const;
    void habilitar(std::initializer_list<const char*> Controles, bool Sim);
    void mostrar(std::initializer_list<const char*> Controles, bool Sim);
    bool ticado(const QString& Controle) const;
    bool marcado(const char* Controle) const;
    void habilitarLocalizacao();
    void habilitarStSaida();
    void habilitarLinhaST(const QString& Sufixo, bool Regime);
    bool administrador() const;

    TContextoCadProd& ctx_;
    TLeiauteCadProd& leiaute_;
    IRotinasHabilitacaoCadProd& rotinas_;
};
