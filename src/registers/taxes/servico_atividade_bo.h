#pragma once

#include "registers/taxes/servico_atividade.h"

#include <QList>
#include <QString>
#include <functional>

class TCustomConnection;
class TSQLConnection;

// The working sets of the service × activity code screen and what is done
// with them: the services of the product shown by the product register
// (marked or not) and their links to a municipality's activity code. The
// product register reads and edits both sets directly (it puts the new
// product's code in place of the placeholder "000000" before saving); only
// Gravar writes to the database. Reads and the save run on the connection
// given (the main window's).
class TServicoAtividadeBO {
public:
    // The code a product still being included stands under.
    static constexpr const char* kCodigoProvisorio = "000000";

    explicit TServicoAtividadeBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    TSQLConnection* Conexao() const { return conexao_; }

    // The screen's mode letter ("I", "A", "E", "C" or "P"), set by the
    // product register, and whether it is repeating a product into a new one.
    QString Modo;
    bool CopiandoProduto = false;

    QList<TServicoMarcavel> cdsServicos;
    QList<TServAtividade> cdsServAtividade;

    // Both sets emptied.
    void Limpar();

    // Told before each row read with the rows read so far and their number;
    // answers false to stop the load.
    using Progresso = std::function<bool(int Lidos, int Total)>;
    // Loads the services of the product (with their links): a product
    // being included (mode "I", no code) is the one placeholder row with
    // the description; with a code, that product, a service unless the
    // invoice parameters let products into the ISS base (or the caller's
    // type "S" is trusted in alteration); without a code nothing. The set
    // ends ordered by code. False when the load was stopped.
    bool CarregarServicos(const QString& CodProd, const QString& Descricao, const QString& TipoProd,
                          const Progresso& Avancar = {});
    // The product's links appended, under the placeholder while copying a
    // product; a municipality the set already has for the key is skipped.
    void CarregarAtividades(const QString& CodProd);

    // The positions in cdsServAtividade of the service's links.
    QList<int> AtividadesDoServico(const QString& CodServico) const;
    bool AlgumMarcado() const;
    void MarcarTodos(bool Marcar);

    // The link of the screen's entry (CodProd aside) given to every marked
    // service: the services already linked to the municipality are named in
    // a question, and their links are replaced only on Yes. False, nothing
    // changed, when no service is marked (the warning shown).
    bool AplicarAosMarcados(const TServAtividade& Entrada);

    // Writes the links of the marked services: each one's rows deleted and,
    // unless the mode is "E", its links inserted. Runs in the connection's
    // running transaction when there is one (the product's save), never
    // committing it, otherwise in one of its own. A failure is rolled back
    // (inside the product's save, its whole run is cancelled) and raised
    // with its message.
    bool Gravar();

    // The product register's save: the first service (the placeholder of a
    // product being included, the product copied, or the product itself)
    // takes CodProd, and so do its links and those still under the
    // placeholder. Nothing without a service.
    void AtribuirCodigo(const QString& CodProd);
    // Whether a marked service has a link to a municipality.
    bool PossuiAtividade() const;
    // Writes the links of the marked services as Gravar does, on Conexao
    // inside its running transaction, which it neither starts nor ends: a
    // failure raises and the transaction's owner rolls it all back.
    void GravarNaTransacao(TCustomConnection* Conexao);

private:
    void escreve(TCustomConnection* Conexao);

    TSQLConnection* conexao_;
};
