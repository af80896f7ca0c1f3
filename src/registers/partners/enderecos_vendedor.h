#pragma once

#include "registers/partners/consultas_enderecos_vendedor.h"
#include "registers/partners/topicos_cad_vende.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class IConsultaCEP;
class IVisaoCadVende;
class TCustomConnection;
struct TEstadoCadVende;

// The seller register's address block and its coded links: the city of the
// typed state, the state, the territory, the ten routes, the branch, the
// address from the postal code (the web service when the installation asks
// for it, the local table CEP otherwise or after it) and the phone. Each
// code is completed and checked on Enter and kept in step with its look-up,
// whose entries (and their codes) this class holds; the ten route pairs
// share their handlers, the pair found from the last character of the
// firing control's name. The postal-code service is the registered one
// unless another is given (none owned).
class TEnderecosVendedor : public IEnderecosVendedor {
public:
    TEnderecosVendedor(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                       IMotorCadVende& Motor, IConsultaCEP* Servico = nullptr);

    void FormCreate() override;
    void FormActivate() override;
    void Mostrar(const QVariantHash& Linha) override;
    void Limpar() override;
    bool FValidaCidade() override;
    bool FValidaFilial() override;
    bool EscFechaLista() override;

    // --- city and state
    void EstadoChange();
    void CodCidadeEnter();
    void MostraCidadeEnter();
    void MostraCidadeDropDown() {}
    void MostraCidadeCloseUp();
    // The city list moved to that entry.
    void DsCidadesDataChange(int Indice);
    void MostraCidadeClick();
    void CodCidadeChange();
    void CodCidadeExit();
    void BtIncluiCidadeClick();
    void BtIncluiPracaClick();

    // --- postal code and phone
    void CepEnter() { PMascaraCEP(); }
    void CepExit();
    void btnCepClick() { PBuscaCEP(); }
    void PBuscaCEP();
    bool FBuscaCEPWeb();
    void PBuscaCEPLocal(const QString& Cep);
    bool FValidaCEP();
    void PMascaraCEP();
    void TelefoneEnter();
    void TelefoneExit();

    // --- territory
    void CodPracaChange();
    void MostraPracaClick();
    void MostraPacaEnter();
    void MostraPracaCloseUp();
    void DsPracTraDataChange(int Indice);
    void DsQPracTraDataChange(int Indice) { DsPracTraDataChange(Indice); }
    void CodPracaExit();
    bool FValidaPraca();

    // --- routes: Controle is the name of the control that fired
    static QString FEditRota(const QString& Controle);
    static QString FLookupRota(const QString& Controle);
    void CodRotaChange(const QString& Controle);
    void MostraRotaClick(const QString& Controle);
    void MostraRotaEnter(const QString& Controle);
    void MostraRotaCloseUp(const QString& Controle);
    void DsRotasDataChange(const QString& Controle, int Indice);
    void CodRotaExit(const QString& Controle);
    bool FValidaRota(const QString& Controle);

    // --- branch
    void CodEmpresaChange();
    void MostraEmpresaClick();
    void MostraEmpresaEnter();
    void MostraEmpresaCloseUp();
    void CodEmpresaEnter() { FAbreFiliais(QString()); }
    void CodEmpresaExit();
    // The branch list with every branch ("") or with that one only; false
    // when it holds none.
    bool FAbreFiliais(const QString& CodEmpresa);

    // The entries behind the look-ups, as they stand.
    const QList<TCodigoNomeVendedor>& Cidades() const { return cidades_; }
    const QList<TCodigoNomeVendedor>& Rotas() const { return rotas_; }
    const QList<TCodigoNomeVendedor>& Filiais() const { return filiais_; }

private:
    bool emEnter() const;
    bool emBranco(const QString& Controle) const;
    void recusa(const QString& Controle);
    void filtraCidades(const QString& Estado);
    void abrePracas();
    void abreRotas();
    // The look-up's entry of the code (-1 none) made its current one.
    void posiciona(const QString& Lookup, const QList<TCodigoNomeVendedor>& Lista, const QString& Codigo);
    // The code of the look-up's current entry ("" none).
    QString codigoDoLookup(const QString& Lookup, const QList<TCodigoNomeVendedor>& Lista) const;
    void proximoSemEscEnter(const QString& Proximo);
    QString estadoDigitado() const;
    void cidadeDaLinha(const TLinhaCepVendedor& Linha);

    IVisaoCadVende& visao_;
    TEstadoCadVende& estado_;
    [[maybe_unused]] IMotorCadVende& motor_;
    IConsultaCEP* servico_;
    TCustomConnection* conexao_;
    TConsultasEnderecosVendedor consultas_;
    QList<TCodigoNomeVendedor> cidades_;
    QString estadoCidades_;
    bool cidadesLidas_ = false;
    QList<TCodigoNomeVendedor> pracas_;
    QList<TCodigoNomeVendedor> rotas_;
    QList<TCodigoNomeVendedor> filiais_;
};
