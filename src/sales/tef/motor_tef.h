#pragma once

#include "core/funcoes/registro.h"
#include "sales/tef/cartao.h"
#include "sales/tef/consultas_tef.h"
#include "sales/tef/tef.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TSQLConnection;

// The TEF settings of this computer: section TEF of MovantaECF.Ini in the
// program folder. TipoTef 1 is the file-exchange manager, 2 the card
// library; the three switches are true only for "S".
struct TConfiguracaoTef {
    int TipoTef = 0;
    bool UsaGerencDial = false;
    bool UsaGerencDisc = false;
    bool HiperTef = false;
};
TConfiguracaoTef PLeConfiguracaoTef();

// What the engine of "Transação TEF" needs of its form. The controls are
// named as the form names them.
class IVisaoTef {
public:
    virtual ~IVisaoTef() = default;
    virtual QString Texto(const QString& Controle) const = 0;
    virtual void DefinirTexto(const QString& Controle, const QString& Texto) = 0;
    virtual double Valor(const QString& Controle) const = 0;
    virtual void DefinirValor(const QString& Controle, double Valor) = 0;
    virtual void Habilitar(const QString& Controle, bool Sim) = 0;
    virtual void Mostrar(const QString& Controle, bool Sim) = 0;
    virtual void Focar(const QString& Controle) = 0;
    virtual void PreencherAdministradoras(const TConsultasTef::TLista& Lista) = 0;
    // The administrator list dropped down and focused.
    virtual void AbrirAdministradoras() = 0;
    // Processes the window messages waiting.
    virtual void ProcessarEventos() = 0;
    virtual void Fechar() = 0;
};

// The card payments of one amount: one TEF transaction per card through the
// driver the settings choose, each approved card a new line of the list.
class TMotorTef {
public:
    TMotorTef(IVisaoTef& Visao, TSQLConnection* Conexao, TColCartoes& Cartoes, const QString& Cupom, double Valor);
    ~TMotorTef();

    // The driver of that kind; none for a kind without one. Tests give
    // their own pace.
    using TCriaDriver = std::function<std::unique_ptr<TTef>(int TipoTef)>;
    static std::unique_ptr<TTef> CriaDriverPadrao(int TipoTef);
    TCriaDriver CriaDriver = &CriaDriverPadrao;

    // The settings read, the list filled, the amount shown.
    void Iniciar();
    bool FValidaAdministradora();
    bool FValidaValor();
    void btOkClick();
    void btCancClick();

    double Restante() const { return Restante_; }
    const TConfiguracaoTef& Configuracao() const { return config_; }

private:
    TConsultasTef::TFiltro filtro() const;
    // After a transaction: on with what remains, or closed.
    void PProximoCartao(const TTef& Driver);
    void habilitaEntrada(bool Sim);
    // The receipt's lines printed, one a line from the first column.
    void PImprimeComprovante(const QStringList& Linhas);

    IVisaoTef& v_;
    TSQLConnection* conexao_;
    TConsultasTef consultas_;
    TColCartoes& cartoes_;
    QString cupom_;
    double Restante_ = 0;
    TConfiguracaoTef config_;
    std::optional<TCartao> atual_;
};

// Opens "Transação TEF" for the amount and appends one line per approved
// card to Cartoes. The screens register it at start-up.
struct TTelaTef
    : FuncaoRegistrada<void(TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom, double Valor)> {};
