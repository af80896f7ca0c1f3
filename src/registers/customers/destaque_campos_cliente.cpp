/*
 * Works out which captions of the customer form stand out as required. Fixed lists of label names
 * are joined with a table of parameter keys, and each key is looked up for CLIENTE when the list
 * is asked for. Both functions draw on the same constants, so a caption added to one of those
 * lists reaches both.
 */
#include "registers/customers/destaque_campos_cliente.h"

#include "core/db/sql_connection.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kSempre = {u"lbCodCliente"_s, u"lbTipoPes"_s, u"lbCGCCPF"_s, u"lbDt_Cadastro"_s, u"lbNome"_s,
                             u"lbCep"_s,        u"lbNumero"_s,  u"lbBairro"_s, u"lbEstado"_s,      u"lbCidade"_s};
const QStringList kNFe = {u"lbTipoCliente"_s, u"lbEnderecoNfe"_s, u"lbNumeroNfe"_s, u"lbBairroNfe"_s,
                          u"lbEstadoNfe"_s,   u"lbCidadeNfe"_s,   u"lbCepNfe"_s};

// The key of CAMPOSOBRIGATORIOS and the caption it makes bold.
const QList<QPair<QString, QString>> kRegras = {
    {u"LIMITECREDITO"_s, u"lbLimiteCredito"_s}, {u"RENOVARCADASTRO"_s, u"lbDt_ValCad"_s},
    {u"TELEFONE"_s, u"lbFone"_s},               {u"EMAIL"_s, u"lbEMail"_s},
    {u"NOMEFANTASIA"_s, u"lbNomeFantasia"_s},   {u"DATANASCIMENTO"_s, u"lbDt_Nascimento"_s},
    {u"STATUS"_s, u"lbStatus"_s},               {u"ROTA"_s, u"lbRota"_s},
    {u"SEGMENTO"_s, u"lbSegmento"_s},           {u"VENDEDOR"_s, u"lbVendedor"_s},
    {u"TPOPADRAOPREVENDA"_s, u"grpTPOPadraoPrevenda"_s},
};

}  // namespace

const QStringList& RotulosDestacaveisCliente()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // It holds lbEndereco as well as the NF-e captions, though a single result of
    // FRotulosObrigatoriosCliente has one or the other.
    static const QStringList todos = [] {
        QStringList r = kSempre + kNFe;
        for (const auto& regra : kRegras)
            r << regra.second;
        r << u"lbEndereco"_s;
        return r;
    }();
    return todos;
}

QStringList FRotulosObrigatoriosCliente(TCustomConnection* Conexao, bool UtilizaNFe, bool PessoaFisica)
{
    QStringList rotulos = kSempre;
    TParametrosBO* parametros = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(Conexao));
    for (const auto& [campo, rotulo] : kRegras) {
        // Skipped before the parameter is read, so the rule has no effect for a legal entity.
        if (campo == u"DATANASCIMENTO"_s && !PessoaFisica)
            continue;
        if (parametros->RetornaCamposObrigatorios(u"CLIENTE"_s, campo)->GetObrigatorio() == 1)
            rotulos << rotulo;
    }
    if (UtilizaNFe)
        rotulos << kNFe;
    else
        rotulos << u"lbEndereco"_s;
    return rotulos;
}
