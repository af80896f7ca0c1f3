#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TCidades;
class TCompclie;
class TEstados;

// A customer: one CLIENTE row, keyed by Codcliente, with its complement
// (COMPCLIE) and the city and state rows of its main, delivery and billing
// addresses, which it owns (a delivery or billing address without its own
// city or state gets a separate copy of the main one).
//
// A new customer has ContribuinteICMS 1, the three tax codes 99, an empty
// complement and empty cities and states. A customer read from CLIENTE is
// built without the constructor: NULL columns leave 0 or empty (so
// ContribuinteICMS is 0 there) and the seven members stay absent until the
// DAO loads them.
class TCliente {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Nomefantasia, {})
    MOVANTA_COLUNA(QString, Pessoa_fj, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Inscmunicipal, {})
    MOVANTA_COLUNA(QString, InscricaoSUFRAMA, {})
    MOVANTA_COLUNA(QString, Tipocliente, {})
    MOVANTA_COLUNA(QString, Codclascli, {})
    MOVANTA_COLUNA(QString, Codsegmento, {})
    MOVANTA_COLUNA(QString, Codrepresentante, {})
    MOVANTA_COLUNA(QString, Codempresacli, {})
    MOVANTA_COLUNA(QString, Codpais, {})
    MOVANTA_COLUNA(QString, Nomesocio, {})
    MOVANTA_COLUNA(QString, Ctctbred, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Enderecocob, {})
    MOVANTA_COLUNA(QString, Numerocob, {})
    MOVANTA_COLUNA(QString, Complementocob, {})
    MOVANTA_COLUNA(QString, Bairrocob, {})
    MOVANTA_COLUNA(QString, Codcidadecob, {})
    MOVANTA_COLUNA(QString, Estadocob, {})
    MOVANTA_COLUNA(QString, Cepcob, {})
    MOVANTA_COLUNA(QString, Enderecoent, {})
    MOVANTA_COLUNA(QString, Numeroent, {})
    MOVANTA_COLUNA(QString, Complementoent, {})
    MOVANTA_COLUNA(QString, Bairroent, {})
    MOVANTA_COLUNA(QString, Codcidadeent, {})
    MOVANTA_COLUNA(QString, Estadoent, {})
    MOVANTA_COLUNA(QString, Cepent, {})
    MOVANTA_COLUNA(QString, Enderecopr, {})
    MOVANTA_COLUNA(QString, Bairropr, {})
    MOVANTA_COLUNA(QString, Codcidadepr, {})
    MOVANTA_COLUNA(QString, Estadopr, {})
    MOVANTA_COLUNA(QString, Ceppr, {})
    MOVANTA_COLUNA(QString, Nomeprop, {})
    MOVANTA_COLUNA(QString, Codcidadeprop, {})
    MOVANTA_COLUNA(QString, Estadoprop, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Fone, {})
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Celular, {})
    MOVANTA_COLUNA(QString, Prefixcelular, {})
    MOVANTA_COLUNA(int, Codopcel, 0)
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Homepage, {})
    MOVANTA_COLUNA(QString, Maladiretaeletr, {})
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Codvendend1, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codtvenda, {})
    MOVANTA_COLUNA(int, Tipovenda, 0)
    MOVANTA_COLUNA(QString, Codrota, {})
    MOVANTA_COLUNA(int, Seqrota, 0)
    MOVANTA_COLUNA(QString, Gruposproduto, {})
    MOVANTA_COLUNA(QString, Prazopgtoliberado, {})
    MOVANTA_COLUNA(QString, Formapgtoliberado, {})
    MOVANTA_COLUNA(QString, TPOPadraoPrevenda, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(double, Limitecredito, 0)
    MOVANTA_COLUNA(QString, Clibloqueado, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(int, Carenciadebitopdv, 0)
    MOVANTA_COLUNA(QString, Protestarcliente, {})
    MOVANTA_COLUNA(int, Prazoprotesto, 0)
    MOVANTA_COLUNA(int, Negativado, 0)
    MOVANTA_COLUNA(QDateTime, DataNegativacao, {})
    MOVANTA_COLUNA(QDateTime, DataBaixaNegativacao, {})
    MOVANTA_COLUNA(int, Codficha, 0)
    MOVANTA_COLUNA(QDateTime, Dt_cadastro, {})
    MOVANTA_COLUNA(QDateTime, Dt_primvenda, {})
    MOVANTA_COLUNA(QDateTime, Dt_ultvenda, {})
    MOVANTA_COLUNA(QDateTime, Dt_valcad, {})
    MOVANTA_COLUNA(QDateTime, Dt_nascimento, {})
    MOVANTA_COLUNA(QDateTime, Data_ult_alteracao, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(int, Tipocontrato, 0)
    MOVANTA_COLUNA(int, Diavenccontrato, 0)
    MOVANTA_COLUNA(QDateTime, Databasecontrato, {})
    MOVANTA_COLUNA(double, Qtdsalariominimo, 0)
    MOVANTA_COLUNA(double, Valorcontrato, 0)
    MOVANTA_COLUNA(QDateTime, Datacancelacontrato, {})
    MOVANTA_COLUNA(QString, Motivocancelacontrato, {})
    MOVANTA_COLUNA(QString, Codmotivocanccontrato, {})
    MOVANTA_COLUNA(QString, Senhainstalacao, {})
    MOVANTA_COLUNA(QString, Optantesimples, {})
    MOVANTA_COLUNA(QString, Retempisconfis, {})
    MOVANTA_COLUNA(QString, Retemiss, {})
    MOVANTA_COLUNA(double, AliqIRRF, 0)
    MOVANTA_COLUNA(double, AliqIRRFProd, 0)
    MOVANTA_COLUNA(double, Outrasdespesasnf, 0)
    MOVANTA_COLUNA(int, Exigenf, 0)
    MOVANTA_COLUNA(int, Contribuintest, 0)
    MOVANTA_COLUNA(int, ContribuinteICMS, 1)
    MOVANTA_COLUNA(int, Caracteristica_Tributaria, 99)
    MOVANTA_COLUNA(int, RegimeTributario, 99)
    MOVANTA_COLUNA(int, Detalhe_Regime, 99)
    MOVANTA_COLUNA(QString, Revendagrotoxico, {})
    MOVANTA_COLUNA(QString, Campolivre1, {})
    MOVANTA_COLUNA(QString, Campolivre2, {})
    MOVANTA_COLUNA(QString, Campolivre3, {})
    MOVANTA_COLUNA(QString, Campolivre4, {})
    MOVANTA_COLUNA(QString, Campolivre5, {})
    MOVANTA_COLUNA(QString, Campolivre6, {})
    MOVANTA_COLUNA(QString, Campolivre7, {})
    MOVANTA_COLUNA(QString, Campolivre8, {})
    MOVANTA_COLUNA(QString, Campolivre9, {})
    MOVANTA_COLUNA(QString, Campolivre10, {})
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Placa, {})
    MOVANTA_COLUNA(QString, Km, {})
    MOVANTA_COLUNA(int, Codclienteecom, 0)
    MOVANTA_COLUNA(qint64, IdClienteJava, 0)
    MOVANTA_COLUNA(int, Sincronizado, 0)
    MOVANTA_COLUNA(int, GravadoPeloECF, 0)
    MOVANTA_COLUNA(QString, NorvaBankConfig, {})
    MOVANTA_COLUNA(int, PessoaCarteiraDigitMovantaWeb, 0)
    MOVANTA_COLUNA(QString, DocumentoEstrangeiro, {})
    MOVANTA_COLUNA(QString, Codvendend2Landix, {})
    // The two credit cards of the customer: columns a later upgrade of some
    // installations adds, so they are read and written only where CLIENTE
    // has them (see TClienteDao::UsaCartoes).
    MOVANTA_COLUNA_F(QString, Cartao1, {}, "nova")
    MOVANTA_COLUNA_F(QString, Bandeira1, {}, "nova")
    MOVANTA_COLUNA_F(QString, Vencimento1, {}, "nova")
    MOVANTA_COLUNA_F(double, Limite1, 0, "nova")
    MOVANTA_COLUNA_F(QString, Cartao2, {}, "nova")
    MOVANTA_COLUNA_F(QString, Bandeira2, {}, "nova")
    MOVANTA_COLUNA_F(QString, Vencimento2, {}, "nova")
    MOVANTA_COLUNA_F(double, Limite2, 0, "nova")
public:
    TCliente();
    explicit TCliente(db::SemConstrutor);
    TCliente(const TCliente&) = delete;
    TCliente& operator=(const TCliente&) = delete;
    ~TCliente();

    TCompclie* GetCompclie() const { return compclie_.get(); }
    void SetCompclie(std::unique_ptr<TCompclie> Valor);

    std::unique_ptr<TCidades> CidadeCliente;
    std::unique_ptr<TCidades> CidadeEntrega;
    std::unique_ptr<TCidades> CidadeCobranca;
    std::unique_ptr<TEstados> EstadoCliente;
    std::unique_ptr<TEstados> EstadoEntrega;
    std::unique_ptr<TEstados> EstadoCobranca;

private:
    std::unique_ptr<TCompclie> compclie_;
};

// Customers, in the order they were added; the list owns them.
class TColCliente : public TListaDe<TCliente> {
    Q_GADGET
public:
    TColCliente() : TListaDe<TCliente>(true) {}
    int Add(std::unique_ptr<TCliente> Cliente) { return Adicionar(Cliente.release()); }
    // Whether some customer of the list has the given customer's code
    // (exact text).
    bool ExisteCliente(const TCliente& Cliente) const;
};
