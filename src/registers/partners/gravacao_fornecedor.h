#pragma once

#include "registers/partners/consultas_fornecedores.h"

#include <QString>
#include <functional>

class IChecagensFornecedor;
class IContasFiliaisFornecedor;
class IContatosLinhasFornecedor;
class ICaracteristicaTributariaFornecedor;
class IGuardaB2BFornecedor;
class IVinculoClienteFornecedor;
class IVisaoCadForne;
class TCustomConnection;
class TFornecedor;
struct TEstadoCadForne;

// The topics whose rows a save writes with the supplier, in its
// transaction and on its connection. None is owned.
struct TTopicosGravacaoFornecedor {
    IContasFiliaisFornecedor& Contas;
    IContatosLinhasFornecedor& ContatosLinhas;
    IVinculoClienteFornecedor& Vinculo;
    IGuardaB2BFornecedor& GuardaB2B;
    ICaracteristicaTributariaFornecedor& Caracteristica;
};

// The supplier register's OK (inclusion and alteration), deactivation and
// deletion, without the window. Everything one of them writes goes into one
// transaction on the connection given: the supplier's row, the branch's
// code counter, the accounts per branch, the contacts and product lines,
// both sides of the customer link, the audit (MOVLOG) and integration
// (MVINTEG) rows. A failure anywhere undoes all of it, shows the
// operation's error and leaves the screen in its mode with its fields as
// typed.
class TGravacaoFornecedor {
public:
    TGravacaoFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, TCustomConnection* Conexao,
                        TTopicosGravacaoFornecedor Topicos);

    // The inclusion: the code drawn (or the one typed), the row and its
    // satellites written, the code told. True when saved.
    bool PInclui();
    // The alteration of the supplier in the code field. True when saved.
    bool PAltera();

    // How a deletion ended: refused by the customers linked to the
    // supplier (the caller goes back to idle), or gone through, declined or
    // refused otherwise (the caller returns as after an exclusion).
    enum class TFimExclusao { VinculadoACliente, Concluida };
    // The deletion of the supplier in the code field, offered as a
    // deactivation while it has movements. NivelForm is the user's level on
    // the screen's form: a deletion needs a "3" in it.
    TFimExclusao PExclui(const QString& NivelForm);
    // Whether payables, entry invoices or a carrier hold the supplier (the
    // carrier after its warning).
    bool FExisteMovimentacao(const QString& CodFornec);
    // Raises the refusal that lists the customers linked to the supplier;
    // nothing when none is.
    void PVerificaVinculoCliente(const QString& CodFornec);

    // The supplier as the fields hold it (ATIVO from "Desativado").
    TFornecedor FornecedorDaTela() const;

private:
    struct TParametrosGravacao {
        QString CodFornecEmp;
        bool UsarInteg = false;
    };
    TParametrosGravacao parametros() const;
    void emTransacao(const std::function<void()>& Trabalho);
    void gravaPendencias(const QString& CodFornec);
    void gravaMvInteg(const QString& CodFornec, const QString& Acao);
    void gravaMovLog(const QString& CodFornec, const QString& Acao);
    QString codigo() const;

    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    TCustomConnection* conexao_;
    TTopicosGravacaoFornecedor topicos_;
    TConsultasFornecedores consultas_;
};
