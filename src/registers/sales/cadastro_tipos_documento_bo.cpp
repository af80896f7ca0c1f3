/*
 * Serves the register of document types, whose key is the text TIPODOCTO and not a numbered code,
 * so nothing here proposes or pads one. Reads and writes go through TTipodocDao on the caller's
 * connection. Grava and Exclui add the journal entry in the same transaction as the write, and
 * EmUso is a separate question that Exclui does not ask.
 */
#include "registers/sales/cadastro_tipos_documento_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "registers/sales/consultas_registros.h"
#include "registers/sales/tipodoc_dao.h"

TCadastroTiposDocumentoBO::TCadastroTiposDocumentoBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroTiposDocumentoBO::Tipos()
{
    return TTipodocDao(conexao_).Tipos();
}

std::unique_ptr<TTipodoc> TCadastroTiposDocumentoBO::Retorna(const QString& TipoDocto)
{
    return TTipodocDao(conexao_).Retorna(TipoDocto);
}

std::vector<std::unique_ptr<TTipodoc>> TCadastroTiposDocumentoBO::Lista(bool PorDescricao)
{
    return TTipodocDao(conexao_).Lista(PorDescricao);
}

void TCadastroTiposDocumentoBO::jornal(const QString& TipoDocto, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("TIPODOC"),
        TCondicaoSQL(QStringLiteral("TIPODOCTO = :TIPODOCTO"), {{QStringLiteral("TIPODOCTO"), TipoDocto}}),
        QStringLiteral("TipoDoc"), TipoDocto, Acao);
}

void TCadastroTiposDocumentoBO::Grava(const QString& TipoDocto, const QString& DescTipo, bool Inclusao)
{
    conexao_->ExecutarEmTransacao([&] {
        TTipodocDao dao(conexao_);
        if (Inclusao) {
            TTipodoc t;
            t.SetTipodocto(TipoDocto);
            t.SetDesctipo(DescTipo);
            dao.Inserir(t);
        } else {
            // Only the description changes; the key stays as it is, so the journal can find the
            // row by it afterwards.
            dao.AlterarDescricao(TipoDocto, DescTipo);
        }
        jornal(TipoDocto, Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    });
}

bool TCadastroTiposDocumentoBO::EmUso(const QString& TipoDocto)
{
    TConsultasRegistros consultas(conexao_);
    // Receivables come first, and payables are queried only if those have none; the parameters are
    // read only when both are free of the type.
    if (consultas.TipoDocumentoEmReceber(TipoDocto) || consultas.TipoDocumentoEmPagar(TipoDocto))
        return true;
    // The billing parameters as they are stored now.
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto parafat = parametros->BuscaParafat();
    // A missing parameter record counts as no use. Both sides are trimmed, so a code padded with
    // blanks still matches.
    if (parafat && (parafat->GetTipodoctonf().trimmed() == TipoDocto.trimmed()
                    || parafat->GetTipodoctoped().trimmed() == TipoDocto.trimmed()))
        return true;
    const auto paranf = parametros->BuscaParanf();
    // The null test must stay on the left, as it guards the access to the record.
    return paranf && paranf->GetTipodoctonfs().trimmed() == TipoDocto.trimmed();
}

void TCadastroTiposDocumentoBO::Exclui(const QString& TipoDocto)
{
    conexao_->ExecutarEmTransacao([&] {
        // The deletion is journaled while the row can still be read by its key.
        jornal(TipoDocto, QStringLiteral("E"));
        TTipodocDao(conexao_).Excluir(TipoDocto);
    });
}
