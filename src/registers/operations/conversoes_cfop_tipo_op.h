#pragma once

#include "registers/operations/cfop_tipooper_tipoproduto.h"
#include "registers/operations/consultas_operacoes_conversoes.h"

#include <QList>

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;

namespace operacoes {

// The kind of an operation type that carries entry CFOP choices per product
// type: "9 - Entrada Mercadorias".
inline const QString kTipoEntradaMercadorias = QStringLiteral("9");

// The operation type's CFOPs the choices may take: the four 4-character
// slots of its two "9999/9999" CFOP fields (characters 1-4 and 6-9 of the
// first, then of the second); an empty slot is four blanks.
QStringList ListaCfopsTipoOperacao(const QString& Cfop1, const QString& Cfop2);

// Whether a CFOP typed for a product type may stand: always with no list of
// the type's CFOPs or for a blank value, otherwise only when it equals one
// of the list's entries.
bool CfopPermitidoConversao(const QStringList& ListaCfop, const QString& Valor);

// The held choices win over the stored ones: each item's CFOP and CFOP ST
// go to the row of its product type.
void AplicarConversoesNasLinhas(QList<TLinhaConversaoCfop>& Linhas, const TColCFOPTpOperacaoTpProduto* Conversoes);
// A new list with one item per row under the code, blank CFOPs included;
// nullptr when there is no row.
std::unique_ptr<TColCFOPTpOperacaoTpProduto> ConversoesDasLinhas(const QString& CodOper,
                                                                 const QList<TLinhaConversaoCfop>& Linhas);

// The operation-type register's entry CFOP choices: the list it holds for
// the record on the screen (null when there are none or they were never
// loaded), loaded with the record, replaced when the choices' form closes
// with OK, checked by OK, written with the record and deleted with it, and
// discarded on cancel. The table changes only inside the register's save or
// delete, on the connection it runs them in.
class TConversoesCfopTipoOp {
public:
    // The connection the reads and writes run on (not owned); null: the
    // business layer's shared one.
    explicit TConversoesCfopTipoOp(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    // On showing a record of kind "9": when the table exists, the held list
    // becomes the stored choices of the code as shown in its edit.
    void PCarregaConversoesCfop(const QString& CodOper);

    // The check OK runs: false when the mode is not "E", the kind is "9", a
    // list is held and one of its items has a non-blank CFOP that does not
    // occur in the text of the two CFOP fields joined by "/". The CFOP ST is
    // not checked. On false the register shows kMensagemCfopsForaDaLista,
    // opens the choices' form and does not save.
    bool FValidaConversoesCfop(const QString& Modo, const QString& Tipo, const QString& Cfop1,
                               const QString& Cfop2) const;
    static const QString kMensagemCfopsForaDaLista;

    // The save (Excluir false, after the record is written in inclusion or
    // alteration) and the delete (Excluir true) of the choices; false, with
    // nothing written, for another kind than "9" or with no list held. The
    // save writes every held item under the code zero-padded to three
    // characters; the delete removes every stored choice of the code.
    bool FGravaConversoesCfop(bool Excluir, const QString& Tipo, const QString& CodOper);
    // Every held item takes the code, trimmed and zero-padded to three.
    void PAtribuiCodOperConversoes(const QString& CodOper);

    // The held list, which the choices' form may replace.
    std::unique_ptr<TColCFOPTpOperacaoTpProduto>& Conversoes() { return conversoes_; }
    // The cancel: the held list goes.
    void Descartar() { conversoes_.reset(); }

private:
    TSQLConnection* conexao();

    TSQLConnection* conexao_;
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> conversoes_;
};

}  // namespace operacoes
