/*
 * Holds one issued-invoice header in memory: its columns as reflected properties, and shared links
 * to its branch, customer, seller and items. Codes and objects are kept side by side and can
 * differ, because setting an object leaves its code column alone. CopiaCodigos brings the columns
 * in line, so it belongs after the last change of an object and before the columns are used for
 * writing. The two observation fields are shortened as they are set. Headers are collected in a
 * list that shares them with other holders.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <memory>

// These types are only named here, which is enough for storing shared pointers. Code that reaches
// into a branch, customer, seller or item list through a header has to include that type's own
// header as well.
class TCliente;
class TColNfsaidi;
class TFiliais;
class TVendedor;

// The header of an invoice the branch issued (NF-e, NFC-e, NFS-e or a paper
// invoice): one NFSAIDC row, keyed by branch, number and series. The codes
// of the branch, customer and seller are its columns; the objects they name
// are shared with whoever else holds them (the order being billed, the
// reader that loaded them), so a header never ends them for the others.
//
// A new header has an empty branch, customer and seller, an empty item list,
// ResultadoRecalculo and EmitidaContingTef "N" and TipoSaldoCredor -1. The
// writer copies the objects' codes into the columns; a "no date" is stored
// as 30/12/1899, never as NULL.
class TNfsaidc {
    // A column line gives the type, the name and the starting value, and produces a member with
    // the m_ prefix, such as the m_Codempresa that CopiaCodigos writes. The _F form adds a text of
    // options; in it, coluna= gives the database name where it differs from the property's, as
    // with CodpedidoDocurecQvd and CODPEDIDO_DOCUREC_QVD.
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(double, Frete, 0)
    MOVANTA_COLUNA(double, Seguro, 0)
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Tipofrete, {})
    MOVANTA_COLUNA(QString, Cancelado, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(double, Totalnf, 0)
    MOVANTA_COLUNA(double, Totalicm, 0)
    MOVANTA_COLUNA(double, Totalipi, 0)
    MOVANTA_COLUNA(double, Baseicm, 0)
    MOVANTA_COLUNA(double, Totaliss, 0)
    MOVANTA_COLUNA(double, Qtdvolumes, 0)
    MOVANTA_COLUNA(QString, Especie, {})
    MOVANTA_COLUNA(double, Pesobruto, 0)
    MOVANTA_COLUNA(double, Pesoliq, 0)
    MOVANTA_COLUNA(double, Baseiss, 0)
    MOVANTA_COLUNA(QString, Aliquotasiss, {})
    MOVANTA_COLUNA(QString, Freteporconta, {})
    MOVANTA_COLUNA(double, Basesubstrib, 0)
    MOVANTA_COLUNA(double, Totalicmssubstrib, 0)
    MOVANTA_COLUNA(double, Outrasdespesas, 0)
    MOVANTA_COLUNA_F(QString, Observacao, {}, "blob")
    MOVANTA_COLUNA_F(QString, Dadosadic, {}, "blob")
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(double, Descontoperc, 0)
    MOVANTA_COLUNA(QString, Geralivro, {})
    MOVANTA_COLUNA(QString, Geralivroipi, {})
    MOVANTA_COLUNA(QString, Nop, {})
    MOVANTA_COLUNA(QString, Obslivrofiscal, {})
    MOVANTA_COLUNA(double, Baseipi, 0)
    MOVANTA_COLUNA(double, Totalicmlucro, 0)
    MOVANTA_COLUNA(double, Totalavista, 0)
    MOVANTA_COLUNA(double, Totalaprazo, 0)
    MOVANTA_COLUNA(QString, Origemnota, {})
    MOVANTA_COLUNA(QString, Campolivre1, {})
    MOVANTA_COLUNA(QString, Campolivre2, {})
    MOVANTA_COLUNA(QString, Campolivre3, {})
    MOVANTA_COLUNA(QString, Campolivre4, {})
    MOVANTA_COLUNA_F(QString, Anotacoes, {}, "blob")
    MOVANTA_COLUNA(double, Vlrretpiscofins, 0)
    MOVANTA_COLUNA(double, Encforanf, 0)
    MOVANTA_COLUNA(double, Totalicmsopant, 0)
    MOVANTA_COLUNA(double, Irrf, 0)
    MOVANTA_COLUNA(double, Aliqirrf, 0)
    MOVANTA_COLUNA(QDateTime, Dt_cancelamento, {})
    MOVANTA_COLUNA(double, Icmsdispensado, 0)
    MOVANTA_COLUNA(double, Valorissretido, 0)
    MOVANTA_COLUNA(QDateTime, Datasaida, {})
    MOVANTA_COLUNA(QString, Horasaida, {})
    MOVANTA_COLUNA(QString, Nop2, {})
    MOVANTA_COLUNA(QString, Numordctb, {})
    MOVANTA_COLUNA(double, Campolivre5, 0)
    MOVANTA_COLUNA(double, Campolivre6, 0)
    MOVANTA_COLUNA(double, Campolivre7, 0)
    MOVANTA_COLUNA(double, Campolivre8, 0)
    MOVANTA_COLUNA(QDateTime, Campolivre9, {})
    MOVANTA_COLUNA(double, Icmsreduzido, 0)
    MOVANTA_COLUNA(QString, Numeronfse, {})
    MOVANTA_COLUNA(double, Percinssretido, 0)
    MOVANTA_COLUNA(double, Inssretido, 0)
    MOVANTA_COLUNA(QString, Subserie, {})
    MOVANTA_COLUNA(double, Vlrcredpiscofins, 0)
    MOVANTA_COLUNA(QString, Nftransf, {})
    MOVANTA_COLUNA(double, Freteautonomo, 0)
    MOVANTA_COLUNA(QString, Modelo, {})
    MOVANTA_COLUNA(QString, Pedidocompra, {})
    MOVANTA_COLUNA(double, Valorbaseicm, 0)
    MOVANTA_COLUNA(double, Vlrtotaltributos, 0)
    MOVANTA_COLUNA(QString, Horaemissao, {})
    MOVANTA_COLUNA(QString, Codigooperador, {})
    MOVANTA_COLUNA(double, Vlraproxtribfederal, 0)
    MOVANTA_COLUNA(double, Vlraproxtribestadual, 0)
    MOVANTA_COLUNA(double, Vlraproxtribmunicipal, 0)
    MOVANTA_COLUNA(QString, Chaveibpt, {})
    MOVANTA_COLUNA(double, ValorBaseIRRF, 0)
    MOVANTA_COLUNA(double, AliquotaCSLL, 0)
    MOVANTA_COLUNA(double, ValorBaseCSLL, 0)
    MOVANTA_COLUNA(double, ValorCSLL, 0)
    MOVANTA_COLUNA(double, AliquotaISSRetido, 0)
    MOVANTA_COLUNA(double, ValorBaseISSRetido, 0)
    MOVANTA_COLUNA(double, AliquotaPisRetido, 0)
    MOVANTA_COLUNA(double, ValorPisRetido, 0)
    MOVANTA_COLUNA(double, AliquotaCofinsRetido, 0)
    MOVANTA_COLUNA(double, ValorCofinsRetido, 0)
    MOVANTA_COLUNA(double, ValorBasePisCofinsRetido, 0)
    MOVANTA_COLUNA(double, TotalBaseICMSReducao, 0)
    MOVANTA_COLUNA(double, TotalICMSReducao, 0)
    MOVANTA_COLUNA(double, ValorBaseINSSRetido, 0)
    MOVANTA_COLUNA(double, TotalICMSUFDest, 0)
    MOVANTA_COLUNA(double, TotalICMSUFRemet, 0)
    MOVANTA_COLUNA(double, TotalFCPUFDest, 0)
    MOVANTA_COLUNA(QString, Matricula_Cei, {})
    MOVANTA_COLUNA(QString, Numero_Art, {})
    MOVANTA_COLUNA(QString, ResultadoRecalculo, QStringLiteral("N"))
    MOVANTA_COLUNA(QString, MotivoFalhaRecalculo, {})
    Q_PROPERTY(QString ObsCampo READ GetObsCampo WRITE SetObsCampo)
    Q_PROPERTY(QString ObsTexto READ GetObsTexto WRITE SetObsTexto)
    MOVANTA_COLUNA(double, AliquotaCreditoIss, 0)
    MOVANTA_COLUNA(double, ValorCreditoIss, 0)
    MOVANTA_COLUNA(double, VlrDeducaoBaseIss, 0)
    MOVANTA_COLUNA(QString, NumNotaRemessaProduto, {})
    MOVANTA_COLUNA(QString, SerieNfRemessaProduto, {})
    MOVANTA_COLUNA(QString, CodTurno, {})
    MOVANTA_COLUNA(int, TipoSaldoCredor, -1)
    MOVANTA_COLUNA(QString, CodCNAE, {})
    MOVANTA_COLUNA(int, FlagMultiSeries, 0)
    MOVANTA_COLUNA(double, VlrTotalRetencoesProdutos, 0)
    MOVANTA_COLUNA(QString, CodPedidoDav, {})
    MOVANTA_COLUNA(QString, CodEmpresaDav, {})
    MOVANTA_COLUNA(double, Totalfcp, 0)
    MOVANTA_COLUNA(double, Totalfcpst, 0)
    MOVANTA_COLUNA(QString, Placa, {})
    MOVANTA_COLUNA(double, KM, 0)
    MOVANTA_COLUNA(QString, NumNfSubstituida, {})
    MOVANTA_COLUNA(QString, SerieNfSubstituida, {})
    MOVANTA_COLUNA(double, ValorRestituicaoIcmsSt, 0)
    MOVANTA_COLUNA(double, PercIvaSubstribSaida, 0)
    MOVANTA_COLUNA(int, FlagExcluiuIcmsPisCofins, 0)
    MOVANTA_COLUNA(int, IdProcessoReferenciado, 0)
    MOVANTA_COLUNA(QDateTime, Dt_creditamentoicmsop, {})
    MOVANTA_COLUNA_F(double, Aliqfcpcomplemento, 0, "nova")
    MOVANTA_COLUNA_F(double, Aliqfcpstcomplemento, 0, "nova")
    MOVANTA_COLUNA_F(QString, Notaempenho, {}, "nova")
    MOVANTA_COLUNA_F(QString, Numeropedido, {}, "nova")
    MOVANTA_COLUNA_F(QString, CodpedidoDocurecQvd, {}, "coluna=CODPEDIDO_DOCUREC_QVD,nova,leitura")
    MOVANTA_COLUNA_F(QString, TipopedidoDocurecQvd, {}, "coluna=TIPOPEDIDO_DOCUREC_QVD,nova,leitura")
    MOVANTA_COLUNA_F(QString, Numerocontrato, {}, "nova")
    MOVANTA_COLUNA_F(QString, NumeroCTEAnulacao, {}, "nova")
    MOVANTA_COLUNA_F(QString, SerieCTEAnulacao, {}, "nova")
    MOVANTA_COLUNA_F(double, ValorCTEAnulacao, 0, "nova")
    MOVANTA_COLUNA_F(double, AliqIcms, 0, "nova")
    MOVANTA_COLUNA_F(double, TotalBcMonoRet, 0, "nova")
    MOVANTA_COLUNA_F(double, TotalIcmsMonoRet, 0, "nova")
    MOVANTA_COLUNA_F(int, PossuiItemFinanceiro, 0, "coluna=POSSUI_ITEM_FINANCEIRO,nova,leitura")
    MOVANTA_COLUNA_F(QString, EmitidaContingTef, QStringLiteral("N"), "nova")
public:
    // All four links are non-null after construction, so they can be followed at once on a new
    // header. That holds only until a setter stores a null pointer.
    TNfsaidc();
    // Ending a header drops its share in the linked objects; each of them is destroyed only if no
    // one else still holds it.
    ~TNfsaidc();

    // The name and text of a free observation field: the first 20 (60)
    // characters of the value, trimmed, also when a longer one is read.
    QString GetObsCampo() const { return m_ObsCampo; }
    // The cut comes before the trim, so leading blanks use up part of the 20: three blanks
    // followed by 20 letters keep the blanks and 17 letters, and the trim then leaves 17. Trimming
    // first would have kept all 20 letters. A shorter value passes whole, apart from its outer
    // blanks.
    void SetObsCampo(const QString& Valor) { m_ObsCampo = Valor.left(20).trimmed(); }
    QString GetObsTexto() const { return m_ObsTexto; }
    // Trimming last also removes a blank exposed by the cut: if the 60th character is a space
    // after a letter, 59 characters are stored. Setting a stored value again changes nothing.
    void SetObsTexto(const QString& Valor) { m_ObsTexto = Valor.left(60).trimmed(); }

    // The reference is to the member itself, so a later SetFilial changes what it shows. Copy the
    // shared_ptr to hold on to the present branch.
    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    // Codempresa does not follow: a header with Codempresa "01" that is given the branch "02"
    // still says "01" until CopiaCodigos runs.
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    // A null pointer is accepted, and the next CopiaCodigos then empties Codcliente.
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    const std::shared_ptr<TVendedor>& GetVendedor() const { return vendedor_; }
    // When a header's columns were filled without setting its objects, the seller is still the
    // empty one made by the constructor. CopiaCodigos would then replace the Codvendedor already
    // there with that object's code, so set the matching seller first.
    void SetVendedor(std::shared_ptr<TVendedor> Valor) { vendedor_ = std::move(Valor); }
    // The list can be filled through this pointer although the reference is const, because only
    // the pointer is protected and not the list behind it.
    const std::shared_ptr<TColNfsaidi>& GetItens() const { return itens_; }
    // Replaces the whole list instead of adding to it. Nothing on the header is recalculated, so
    // totals such as Totalnf keep their values.
    void SetItens(std::shared_ptr<TColNfsaidi> Valor) { itens_ = std::move(Valor); }

    // Copies the codes of the branch, customer and seller into their columns
    // (an empty text for an absent object).
    void CopiaCodigos();

private:
    // Written only by SetObsCampo, so it never exceeds 20 characters and has no outer blanks. The
    // property is declared by hand so that setting it by name goes through that setter too.
    QString m_ObsCampo;
    // Follows the same rule through SetObsTexto, with a limit of 60.
    QString m_ObsTexto;
    // The branch object is the source of Codempresa in CopiaCodigos; a change made to it by
    // another holder reaches the column only at the next call.
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TVendedor> vendedor_;
    // Headers given the same pointer share one list, so an item added through one appears in the
    // other. A separate set of items needs a new list.
    std::shared_ptr<TColNfsaidi> itens_;
};

// Issued-invoice headers; a header lives while any holder keeps it.
class TColNfsaidc : public TListaCompartilhadaDe<TNfsaidc> {
    // The meta-object belongs to the list type itself, apart from the one of the headers it holds.
    Q_GADGET
public:
    // Returns a borrowed pointer that adds no share. It stays valid only while the list or another
    // holder keeps the header, so do not delete it or wrap it in a new shared_ptr.
    TNfsaidc* Get(int Indice) const { return GetItem(Indice); }
    // Pass a copy of the shared_ptr to go on using the header alongside the list, or move it in to
    // give up the caller's share.
    int Add(std::shared_ptr<TNfsaidc> Nota) { return Adicionar(std::move(Nota)); }
};
